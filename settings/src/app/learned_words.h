#pragma once

#include "app/window_state.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vantoli::app {

// Distinct keys of learned.tsv text: the text before the first TAB of a line, when not empty.
std::size_t count_learned_keys(std::string_view learned_text);
// "Nothing learned yet." / "1 word learned." / "{n} words learned."
std::string learned_count_text(std::size_t count);

// Shows the count of learned spellings and enables the forget button only when there are some.
void refresh_learned_count(const SettingsWindowState& state);
// Asks, and on Yes deletes learned.tsv (read-only included); then refreshes the count.
void forget_learned_words(const SettingsWindowState& state);

}  // namespace vantoli::app
