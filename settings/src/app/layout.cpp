// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/layout.h"

#include "app/control_kinds.h"
#include "app/dpi.h"

#include <algorithm>

namespace vantoli::app {
namespace {

// Makes the settings window's fonts for its present dpi and puts each control at its scaled place.
// The window and its controls must already be in the state, which owns the fonts while the
// controls only borrow their handles.
win::Font make_font(int points, int weight, const wchar_t* face, unsigned dpi) {
    return win::Font(CreateFontW(font_height(points, dpi), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
}

HFONT font_for(const SettingsWindowState& state, FontRole role) {
    switch (role) {
        case FontRole::Heading:
            return state.heading_font.get();
        case FontRole::Editor:
            return state.editor_font.get();
        case FontRole::Text:
            break;
    }
    return state.text_font.get();
}

}  // namespace

unsigned window_dpi(HWND window) {
    // GetDpiForWindow gives 0 for an invalid window; the lower bound turns that into 96, so sizes
    // never scale to nothing.
    return std::max(GetDpiForWindow(window), kBaseDpi);
}

void apply_fonts_and_layout(SettingsWindowState& state) {
    const unsigned dpi = window_dpi(state.window);
    // The controls keep using the old fonts until WM_SETFONT below, so they go last.
    win::Font old_text = std::move(state.text_font);
    win::Font old_heading = std::move(state.heading_font);
    win::Font old_editor = std::move(state.editor_font);
    // At 144 dpi, 10 points give a height of -(10 * 144 / 72) = -20.
    state.text_font = make_font(10, FW_NORMAL, L"Segoe UI", dpi);
    state.heading_font = make_font(17, FW_SEMIBOLD, L"Segoe UI", dpi);
    state.editor_font = make_font(12, FW_NORMAL, L"Nirmala UI", dpi);

    for (const CreatedControl& c : state.controls) {
        const ControlDef& s = *c.def;
        // At 144 dpi an x of 216 becomes 324. SWP_NOZORDER matters because the Tab order follows
        // the z-order.
        SetWindowPos(c.window, nullptr, scale_to_dpi(s.x, dpi), scale_to_dpi(s.y, dpi),
                     scale_to_dpi(s.width, dpi), scale_to_dpi(s.height, dpi),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(c.window, WM_SETFONT,
                     reinterpret_cast<WPARAM>(font_for(state, kind_style(s.kind).font)), TRUE);
    }
}

}  // namespace vantoli::app
