// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/window_class.h"

namespace vantoli::win {

// Copies the caller's fields into a zeroed WNDCLASSEXW and registers it, leaving the menu name and
// extra byte counts at zero.
bool register_window_class(const WindowClass& window_class) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = window_class.style;
    wc.lpfnWndProc = window_class.procedure;
    wc.hInstance = window_class.instance;
    wc.hIcon = window_class.icon;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.hbrBackground = window_class.background;
    wc.lpszClassName = window_class.name;
    // The last error means something only after a zero return, hence the order.
    return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace vantoli::win
