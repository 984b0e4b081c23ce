// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace vantoli::win {

// What tells the program's window classes apart; all of them have the standard
// arrow cursor and no menu.
struct WindowClass {
    const wchar_t* name = nullptr;
    WNDPROC procedure = nullptr;
    HINSTANCE instance = nullptr;
    UINT style = 0;
    HICON icon = nullptr;
    HBRUSH background = nullptr;
};

// Registers the class. One that this process has registered already counts as
// registered, so a second window of the class can be made later.
bool register_window_class(const WindowClass& window_class);

}  // namespace vantoli::win
