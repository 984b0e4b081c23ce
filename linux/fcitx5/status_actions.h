// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typing/typing_settings.h"

#include <fcitx/action.h>
#include <fcitx/inputcontext.h>
#include <fcitx/menu.h>
#include <fcitx/userinterfacemanager.h>

#include <array>
#include <functional>
#include <optional>

namespace vantoli::fcitx5 {

// What the entries ask of the input context they were used in.
struct StatusChoices {
    std::function<void(fcitx::InputContext*)> switch_language;
    std::function<void(fcitx::InputContext*, std::optional<TypingMode>, std::optional<RomanScheme>)>
        choose_typing;
    std::function<void()> open_preferences;
};

// The input method's entries in the panel: Nepali/English (the switch), the
// typing mode, the Romanized spelling, and the preferences window. One set
// serves every input context; it shows the state of the one it is shown for.
class StatusActions {
  public:
    StatusActions(fcitx::UserInterfaceManager& manager, StatusChoices choices);

    // Puts the entries in the context's status area with its state.
    void add_to(fcitx::InputContext& context, bool nepali_on, const TypingSettings& typing);
    // Brings the entries in line with the context's state.
    void show_state(fcitx::InputContext& context, bool nepali_on, const TypingSettings& typing);

  private:
    StatusChoices choices_;
    fcitx::SimpleAction input_mode_;
    fcitx::SimpleAction mode_;
    fcitx::Menu mode_menu_;
    std::array<fcitx::SimpleAction, 3> modes_;
    fcitx::SimpleAction scheme_;
    fcitx::Menu scheme_menu_;
    std::array<fcitx::SimpleAction, 2> schemes_;
    fcitx::SimpleAction preferences_;
};

}  // namespace vantoli::fcitx5
