// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/work_area.h"

namespace vantoli::app {
namespace {

// The start of [start, start + length) moved into [low, high) where it fits,
// and to `low` where it does not.
int fit_within(int start, int length, int low, int high) {
    if (start + length > high)
        start = high - length;
    return start < low ? low : start;
}

}  // namespace

RECT within_work_area(HWND near_window, int left, int top, int width, int height) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (GetMonitorInfoW(MonitorFromWindow(near_window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        left = fit_within(left, width, work.left, work.right);
        top = fit_within(top, height, work.top, work.bottom);
    }
    return RECT{left, top, left + width, top + height};
}

}  // namespace vantoli::app
