// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window_state.h"

namespace vantoli::app {

// Shows the count of learned spellings and enables the forget button only when there are some.
void refresh_learned_count(const SettingsWindowState& state);
// Asks, and on Yes deletes learned.tsv (read-only included); then refreshes the count.
void forget_learned_words(const SettingsWindowState& state);

}  // namespace vantoli::app
