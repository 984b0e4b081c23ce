// SPDX-License-Identifier: GPL-3.0-or-later
// The popups' colours. In a high-contrast theme only the four system colours
// that such themes define for text in windows are used.

#include "palette.h"

namespace vantoli::tsf {
namespace {

// Picks the colours the popups and the mode icon are drawn with. current_palette() asks Windows
// for the high-contrast state at each call and keeps nothing, so a change of theme shows at the
// next drawing.
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kAccent = RGB(0, 56, 147);
constexpr COLORREF kText = RGB(27, 31, 39);
constexpr COLORREF kMuted = RGB(91, 99, 114);
constexpr COLORREF kRule = RGB(223, 227, 234);
constexpr COLORREF kSelection = RGB(238, 243, 251);
constexpr COLORREF kBadge = RGB(238, 240, 244);
constexpr COLORREF kBorder = RGB(201, 206, 216);

}  // namespace

bool high_contrast_on() {
    HIGHCONTRASTW contrast{};
    // The call needs the structure's size filled in beforehand.
    contrast.cbSize = sizeof(contrast);
    // A failed query counts as high contrast off.
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

Palette current_palette() {
    // Selected text keeps its normal colours here, as the selection is only a pale tint.
    if (!high_contrast_on())
        return {.background = kBackground,
                .text = kText,
                .muted = kMuted,
                .rule = kRule,
                .border = kBorder,
                .selection = kSelection,
                .selected_text = kText,
                .selected_muted = kMuted,
                .mark = kAccent,
                .mark_text = kBackground,
                .badge = kBadge,
                .badge_text = kMuted,
                .accent = kAccent,
                .accent_text = kBackground};
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF highlight_text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    // Each text colour goes with the background it is defined for. mark and mark_text are the
    // highlight pair swapped, so a mark stands out on the selection colour; rules and borders take
    // the text colour to stay visible.
    return {.background = window,
            .text = text,
            .muted = text,
            .rule = text,
            .border = text,
            .selection = highlight,
            .selected_text = highlight_text,
            .selected_muted = highlight_text,
            .mark = highlight_text,
            .mark_text = highlight,
            .badge = window,
            .badge_text = text,
            .accent = highlight,
            .accent_text = highlight_text};
}

}  // namespace vantoli::tsf
