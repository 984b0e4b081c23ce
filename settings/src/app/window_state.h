// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/control_table.h"
#include "typing/typing_settings.h"
#include "win/gdi.h"

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace vantoli::app {

struct CreatedControl {
    const ControlDef* def;
    HWND window;
};

// What the settings window keeps from WM_CREATE to WM_DESTROY.
struct SettingsWindowState {
    HWND window = nullptr;
    std::vector<CreatedControl> controls;  // a control that failed to be created is left out
    win::Brush white_brush;
    win::Font text_font;
    win::Font heading_font;
    win::Font editor_font;
    TypingSettings typing;
    bool notices_shown = false;
    // Closing was refused once because My words could not be saved.
    bool close_refused = false;
    // The control that had the keyboard focus when the window was last deactivated.
    HWND last_focus = nullptr;
    // The keyboard chart opened from the Typing page, while it is open.
    HWND chart_window = nullptr;

    // The control's window, or null when it was not created.
    HWND control(std::uint16_t id) const;
    const CreatedControl* find(HWND control_window) const;
};

// Small helpers over controls addressed by id; each does nothing for a missing control.
void set_control_text(const SettingsWindowState& state, std::uint16_t id, std::string_view utf8);
void set_checked(const SettingsWindowState& state, std::uint16_t id, bool checked);
bool is_checked(const SettingsWindowState& state, std::uint16_t id);
void set_enabled(const SettingsWindowState& state, std::uint16_t id, bool enabled);

}  // namespace vantoli::app
