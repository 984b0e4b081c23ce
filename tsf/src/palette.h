// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace vantoli::tsf {

// The colours a popup paints with: the service's own, or in a high-contrast
// theme the system's window, text, highlight and highlight-text colours.
struct Palette {
    COLORREF background;
    COLORREF text;
    COLORREF muted;
    COLORREF rule;
    COLORREF border;
    // The selected row: its fill and text, and the bar and badge that mark it.
    COLORREF selection;
    COLORREF selected_text;
    COLORREF selected_muted;
    COLORREF mark;
    COLORREF mark_text;
    // A row's badge when it is not selected.
    COLORREF badge;
    COLORREF badge_text;
    // The hint's badge.
    COLORREF accent;
    COLORREF accent_text;
};

// Whether the user has a high-contrast theme on.
bool high_contrast_on();
// Read for every paint, so a change of theme shows at the next one.
Palette current_palette();

}  // namespace vantoli::tsf
