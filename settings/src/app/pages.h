// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window_state.h"

namespace vantoli::app {

// Shows page `page` (0 to 4) and hides the others; leaving My words saves a changed text.
void show_page(const SettingsWindowState& state, int page);

}  // namespace vantoli::app
