// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <array>

// Where the update notice and its controls go, for a dpi (positions are given
// at 96 dpi and scaled with integer division).
namespace vantoli::notify {

inline constexpr int kTitleId = 1;
inline constexpr int kSummaryId = 2;
inline constexpr int kThirdLineId = 3;
inline constexpr int kInstallId = 10;
inline constexpr int kNotesId = 11;
inline constexpr int kLaterId = 12;

struct ControlPlace {
    int id;
    const wchar_t* window_class;
    DWORD extra_style;
    bool title_font;
    RECT rect;  // left, top, width, height at 96 dpi
};

inline constexpr std::array<ControlPlace, 6> kControls{{
    {kTitleId, L"STATIC", 0, true, {16, 12, 388, 26}},
    {kSummaryId, L"STATIC", 0, false, {16, 40, 388, 22}},
    {kThirdLineId, L"STATIC", 0, false, {16, 64, 388, 52}},
    {kInstallId, L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, false, {16, 124, 110, 32}},
    {kNotesId, L"BUTTON", WS_TABSTOP, false, {134, 124, 150, 32}},
    {kLaterId, L"BUTTON", WS_TABSTOP, false, {292, 124, 112, 32}},
}};

constexpr int scaled(int pixels, unsigned dpi) {
    return pixels * static_cast<int>(dpi) / 96;
}

// The window's outer rectangle: 436 by 230 at 96 dpi, in the bottom right
// corner of the work area, dpi / 6 pixels from its right and bottom edges.
constexpr RECT notice_rect(const RECT& work_area, unsigned dpi) {
    const int width = scaled(436, dpi);
    const int height = scaled(230, dpi);
    const int margin = static_cast<int>(dpi) / 6;
    const int left = work_area.right - margin - width;
    const int top = work_area.bottom - margin - height;
    return {left, top, left + width, top + height};
}

}  // namespace vantoli::notify
