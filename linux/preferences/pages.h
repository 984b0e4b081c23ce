// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "preferences_state.h"

namespace vantoli::preferences {

GtkWidget* typing_page(PreferencesState& state);
GtkWidget* suggestions_page(PreferencesState& state);
GtkWidget* my_words_page(PreferencesState& state);

// Sets every typing control from `state.typing`, and greys out what does not
// apply (the scheme outside Romanized, the Space and count choices without
// suggestions).
void show_typing_settings(PreferencesState& state);
// Saves the settings whenever the user changes `toggle`.
void connect_setting(PreferencesState& state, GtkWidget* toggle);
// Reads the controls into `state.typing` and saves all six settings.
void save_from_controls(PreferencesState& state);

// The count of learned spellings, and the forget button enabled only with some.
void refresh_learned_count(PreferencesState& state);
// Asks, and on Yes deletes learned.tsv; then refreshes the count.
void forget_learned_words(PreferencesState& state);

// Fills the editor from my-words.txt and marks it unchanged.
void load_my_words(PreferencesState& state);
// Writes the editor's text to my-words.txt; unless forced, only when it was
// changed. False when the text was changed and could not be written.
bool save_my_words(PreferencesState& state, bool forced);

}  // namespace vantoli::preferences
