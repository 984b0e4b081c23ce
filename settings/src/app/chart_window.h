// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typing/typing_settings.h"

#include <windows.h>

namespace vantoli::app {

inline constexpr wchar_t kChartWindowClass[] = L"VantoliChart";

// Identifiers of the chart window's controls.
namespace chart_id {
inline constexpr std::uint16_t kTraditional = 10;
inline constexpr std::uint16_t kPreeti = 11;
inline constexpr std::uint16_t kClose = 12;
}  // namespace chart_id

// Opens the keyboard chart of the Traditional or Preeti layout, owned by
// `owner`, showing Preeti first when that is the mode in use and Traditional
// otherwise; brings forward the chart `existing` when it is still open.
// Gives the chart's window, or null when it could not be made.
HWND open_layout_chart(HWND owner, HWND existing, TypingMode mode);

}  // namespace vantoli::app
