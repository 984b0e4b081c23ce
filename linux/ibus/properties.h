// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gobject_ref.h"

#include "typing/typing_settings.h"

#include <ibus.h>

#include <optional>
#include <string_view>

// The engine's entries in the panel's menu: the Nepali/English state (its
// symbol is what the panel shows for the engine), the typing mode, the
// Romanized scheme, and the preferences window.
namespace vantoli::ibus {

inline constexpr char kInputModeProperty[] = "InputMode";
inline constexpr char kPreferencesProperty[] = "preferences";

class EngineProperties {
  public:
    EngineProperties();

    IBusPropList* list() const { return list_.get(); }
    // Brings the entries in line with the state and tells the panel of each
    // property that changed.
    void show_state(IBusEngine* engine, bool nepali_on, const TypingSettings& typing);

  private:
    linuxbase::GRef<IBusPropList> list_;
    linuxbase::GRef<IBusProperty> input_mode_;
    linuxbase::GRef<IBusProperty> mode_menu_;
    linuxbase::GRef<IBusProperty> scheme_menu_;
    linuxbase::GRef<IBusPropList> modes_;
    linuxbase::GRef<IBusPropList> schemes_;
};

// What activating a menu entry asks for.
struct PropertyChoice {
    std::optional<TypingMode> mode;
    std::optional<RomanScheme> scheme;
};
// The mode or scheme a radio entry names (only when it was checked).
PropertyChoice property_choice(std::string_view name, unsigned state);

}  // namespace vantoli::ibus
