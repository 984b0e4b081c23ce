// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace vantoli::app {

inline constexpr unsigned kBaseDpi = 96;

// Pixels at 96 dpi to pixels at `dpi` (integer division, as the layout was drawn).
constexpr int scale_to_dpi(int pixels, unsigned dpi) {
    return pixels * static_cast<int>(dpi) / static_cast<int>(kBaseDpi);
}

// A font height in pixels (negative: character height) for a size in points.
constexpr int font_height(int points, unsigned dpi) {
    return -(points * static_cast<int>(dpi) / 72);
}

// The window's dpi, never below 96.
unsigned window_dpi(HWND window);

}  // namespace vantoli::app
