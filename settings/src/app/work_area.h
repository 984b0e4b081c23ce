// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace vantoli::app {

// The rectangle of a `width` x `height` window with its top left corner at
// (`left`, `top`), moved into the work area of the monitor nearest to
// `near_window` where it fits there, and to the work area's left or top edge
// where it does not. Unmoved when the monitor cannot be asked.
RECT within_work_area(HWND near_window, int left, int top, int width, int height);

}  // namespace vantoli::app
