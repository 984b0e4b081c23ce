// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "key_dispatch.h"
#include "services.h"

#include "session/typing_session.h"
#include "typing/typing_settings.h"

#include <fcitx-utils/event.h>
#include <fcitx/inputcontext.h>
#include <fcitx/inputcontextproperty.h>

#include <cstddef>
#include <memory>
#include <string>

namespace vantoli::fcitx5 {

// One input context's typing: the typing session it drives and what the
// program and the panel are shown. Fcitx keeps it with its input context.
class ContextSession final : public fcitx::InputContextProperty, private linuxbase::KeyFrontEnd {
  public:
    ContextSession(fcitx::InputContext& context, AddonServices& services, fcitx::EventLoop& loop);

    // True when the key was used (the program does not see it).
    bool key(std::uint32_t keysym, std::uint32_t states);
    // The input method got the field: the word files and the settings are
    // read again when they changed.
    void focus_in();
    // Ends the word as it is shown: the field left, a reset by the program,
    // another input method chosen, a change of the typing mode.
    void commit_word();
    // The caret moved or the program reset the field: what came before the
    // next word is no longer the session's last commit.
    void forget_text_before();
    // Ctrl+G or the panel's Nepali/English entry; `hint` shows the new state by the caret.
    void switch_language(bool hint);
    // A click on candidate `index` of the list.
    void choose(std::size_t index);
    // Typing settings chosen in the panel's menu.
    void use_settings(const TypingSettings& typing);

    bool nepali_on() const { return session_.nepali_on(); }
    const TypingSettings& settings() const { return session_.settings(); }

  private:
    // Ctrl+G shows the new state by the caret.
    void switch_language() override { switch_language(true); }
    void follow_field() override;
    void read_text_before() override;
    void show_word(const std::string& text) override;
    void finish(const TypingStep& step) override;
    void save_learned(const TypingStep& step);
    void show_hint(bool nepali_on);
    void hide_hint();

    fcitx::InputContext& context_;
    AddonServices& services_;
    fcitx::EventLoop& loop_;
    TypingSession session_;
    std::unique_ptr<fcitx::EventSourceTime> hint_timer_;
    bool hint_shown_ = false;
};

}  // namespace vantoli::fcitx5
