// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace vantoli::app {

inline constexpr wchar_t kSettingsWindowClass[] = L"VantoliSettings";

// The main window's procedure: builds the pages at WM_CREATE and runs them.
LRESULT CALLBACK settings_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Shows a page of an existing settings window (for the page keys of the message loop).
void show_settings_page(HWND window, int page);

}  // namespace vantoli::app
