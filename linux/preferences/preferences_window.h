#pragma once

#include "preferences_state.h"

namespace vantoli::prefs {

// Builds the window of `application` over `state` and shows it.
GtkWidget* open_preferences_window(GtkApplication* application, PreferencesState& state);

}  // namespace vantoli::prefs
