// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace vantoli::app {

// Registers the window class "VantoliSettings"; false when that fails.
bool register_settings_class(HINSTANCE instance);
// Creates the settings window (hidden) with a 760 x 500 client area at 96 dpi, scaled for
// its monitor; null when creation fails.
HWND create_settings_window(HINSTANCE instance);

// The settings window: brings an open one forward, or creates it and runs the message
// loop until it is closed. Always gives 0.
int run_windowed();

}  // namespace vantoli::app
