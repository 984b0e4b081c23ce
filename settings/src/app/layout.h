// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window_state.h"

namespace vantoli::app {

// Makes the three fonts for the window's dpi and places and sizes every control.
void apply_fonts_and_layout(SettingsWindowState& state);

}  // namespace vantoli::app
