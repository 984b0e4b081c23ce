// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/layout_chart.h"

#include <windows.h>

#include <string_view>

namespace vantoli::app {

// Where the keyboard picture goes and how large it is, in pixels at 96 dpi.
inline constexpr int kChartLeft = 16;
inline constexpr int kChartTop = 72;
inline constexpr int kKeyPitch = 50;  // one key and the gap after it
inline constexpr int kKeyWidth = 46;
inline constexpr int kKeyHeight = 58;
inline constexpr int kRowPitch = 62;
// A US keyboard's rows start further right, one under the other.
inline constexpr int kRowIndent[4] = {0, 75, 88, 113};
// The widest row is the second.
inline constexpr int kChartWidth = kRowIndent[1] + 13 * kKeyPitch - 4;
inline constexpr int kChartHeight = 4 * kRowPitch - 4;

// Draws `chart`, its key pairs and `note` below it, scaled for `dpi`.
void draw_layout_chart(HDC dc, const LayoutChart& chart, std::string_view note, unsigned dpi);

}  // namespace vantoli::app
