// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_state.h"

#include "win/utf16.h"

#include <string>

namespace vantoli::app {

// Finds the settings window's controls by id or window handle, and reads or changes their text,
// check mark and enabled state. Both lookups walk the window's list in order and give the first
// match, or null. The setters then do nothing and is_checked gives false, so callers need no test
// for a missing control.
HWND SettingsWindowState::control(std::uint16_t id) const {
    for (const CreatedControl& c : controls)
        if (c.def->id == id)
            return c.window;
    return nullptr;
}

const CreatedControl* SettingsWindowState::find(HWND control_window) const {
    for (const CreatedControl& c : controls)
        if (c.window == control_window)
            return &c;
    return nullptr;
}

void set_control_text(const SettingsWindowState& state, std::uint16_t id, std::string_view utf8) {
    if (HWND control = state.control(id))
        SetWindowTextW(control, win::to_utf16(utf8).c_str());
}

// BM_SETCHECK leaves the other buttons of a radio group as they are, so each needs its own call.
void set_checked(const SettingsWindowState& state, std::uint16_t id, bool checked) {
    if (HWND control = state.control(id))
        SendMessageW(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool is_checked(const SettingsWindowState& state, std::uint16_t id) {
    HWND control = state.control(id);
    return control != nullptr && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void set_enabled(const SettingsWindowState& state, std::uint16_t id, bool enabled) {
    if (HWND control = state.control(id))
        EnableWindow(control, enabled ? TRUE : FALSE);
}

}  // namespace vantoli::app
