// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace vantoli::app {

// Runs the thread's message loop until WM_QUIT. Dialog keys (Tab, arrows, mnemonics) work
// in every top-level window; Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Page Down and Ctrl+Page Up
// switch pages in `settings_window`.
void run_message_loop(HWND settings_window);

}  // namespace vantoli::app
