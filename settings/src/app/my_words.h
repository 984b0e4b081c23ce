// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window_state.h"

#include <string>
#include <string_view>

namespace vantoli::app {

// File text to editor text: every LF becomes CR LF, everything else (a CR too) stays.
std::wstring editor_text_from_file(std::string_view file_text);

// Fills the editor from my-words.txt and marks it unchanged.
void load_my_words(const SettingsWindowState& state);
// Writes the editor's text to my-words.txt; unless forced, only when it was
// changed. False when the text was changed and could not be written.
bool save_my_words(const SettingsWindowState& state, bool forced);
// What closing the window does with the text: true when the window may close.
// A failed save keeps it open, on the My words page, once; closing it again
// right away leaves without saving.
bool close_after_saving_my_words(SettingsWindowState& state);

}  // namespace vantoli::app
