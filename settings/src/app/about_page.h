// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window_state.h"

#include <string>

namespace vantoli::app {

// The About page's text, lines separated by CR LF.
std::string about_text();

// Fills the About text and the third-party notices.
void fill_about_page(const SettingsWindowState& state);
// The "Third-party notices" / "Back to About" button.
void on_notices_button_clicked(SettingsWindowState& state);

}  // namespace vantoli::app
