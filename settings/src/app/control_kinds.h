// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/control_table.h"

#include <windows.h>

namespace vantoli::app {

enum class FontRole : std::uint8_t { Text, Heading, Editor };

// How a control of each kind is created and drawn.
struct KindStyle {
    const wchar_t* window_class;
    DWORD ex_style;
    DWORD style;  // WS_CHILD and WS_VISIBLE come on top
    FontRole font;
};

KindStyle kind_style(ControlKind kind);

inline constexpr COLORREF kDarkGrey = 0x202020;
inline constexpr COLORREF kMidGrey = 0x555555;
inline constexpr COLORREF kWhite = 0xFFFFFF;

// Text colour on the white background for static, button and read-only text controls.
COLORREF text_colour(ControlKind kind);

}  // namespace vantoli::app
