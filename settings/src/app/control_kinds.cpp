// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/control_kinds.h"

namespace vantoli::app {

// Maps each control kind to the window class, styles and font it is made with, and to the colour
// of its text. Layout asks kind_style again for the font whenever it sends fonts to the controls.
KindStyle kind_style(ControlKind kind) {
    switch (kind) {
        case ControlKind::Heading:
            return {L"STATIC", 0, 0, FontRole::Heading};
        case ControlKind::Label:
        case ControlKind::Text:
            return {L"STATIC", 0, 0, FontRole::Text};
        case ControlKind::Radio:
            return {L"BUTTON", 0, WS_TABSTOP | BS_AUTORADIOBUTTON, FontRole::Text};
        case ControlKind::Check:
            return {L"BUTTON", 0, WS_TABSTOP | BS_AUTOCHECKBOX, FontRole::Text};
        case ControlKind::Button:
            return {L"BUTTON", 0, WS_TABSTOP, FontRole::Text};
        case ControlKind::Editor:
            // ES_WANTRETURN lets Enter start a new line; without it the dialog key handling would
            // take the key.
            return {L"EDIT", WS_EX_CLIENTEDGE,
                    WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                    FontRole::Editor};
        case ControlKind::ReadOnlyText:
            return {L"EDIT", WS_EX_CLIENTEDGE,
                    WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY,
                    FontRole::Text};
        case ControlKind::PageList:
            // LBS_NOTIFY reports selection changes to the parent, and LBS_NOINTEGRALHEIGHT keeps
            // the exact height instead of trimming to whole rows.
            return {L"LISTBOX", 0, WS_BORDER | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                    FontRole::Text};
    }
    // Reached only by a value outside the enumeration.
    return {L"STATIC", 0, 0, FontRole::Text};
}

COLORREF text_colour(ControlKind kind) {
    return kind == ControlKind::Text ? kMidGrey : kDarkGrey;
}

}  // namespace vantoli::app
