// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "preferences_state.h"

namespace vantoli::preferences {

// Builds the window over `state` (its settings, typing and folder already
// read) and shows it.
GtkWidget* open_preferences_window(PreferencesState& state);

}  // namespace vantoli::preferences
