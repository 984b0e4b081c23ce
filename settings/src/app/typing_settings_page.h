// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window_state.h"

#include <cstdint>

namespace vantoli::app {

// The ids of the Typing and Suggestions controls whose clicks save the typing settings.
bool is_typing_setting_control(std::uint16_t id);

// Shows the state's typing settings on the Typing and Suggestions pages, with the
// enabled states, the note above the suggestion options, the learned count and the
// Updates page.
void show_typing_settings(const SettingsWindowState& state);

// The typing settings as the controls show them.
TypingSettings typing_settings_from_controls(const SettingsWindowState& state);

// A click on one of those controls: save all six values, keep them, show them.
void on_typing_setting_clicked(SettingsWindowState& state);

}  // namespace vantoli::app
