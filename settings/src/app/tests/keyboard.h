// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>

// Real key presses through SendInput, delivered to the foreground window's focus.
namespace vantoli::app::testing {

// Presses the keys in order and releases them in reverse (a chord such as Ctrl+Tab).
void press_chord(std::initializer_list<WORD> keys);
// Types UTF-16 text as Unicode key events; CR is sent as the Enter key.
void type_text(std::wstring_view text);
// Brings the window to the front and waits until it is the foreground window.
bool bring_to_front(HWND window);

}  // namespace vantoli::app::testing
