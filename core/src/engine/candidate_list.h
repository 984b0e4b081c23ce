// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/composition_engine.h"
#include "suggest/rank_suggestions.h"

#include <vector>

namespace vantoli {

// The candidates for the engine's keys, ranked from its word store: only the
// as-typed text unless the keys are a plain word with suggestions on (and at
// most two trailing dots) and the engine has a word store.
// `walks`, if given, is the engine's own record of its last searches.
std::vector<RankedEntry> ranked_candidates(const CompositionEngine& engine,
                                           WalkCache* walks = nullptr);

// The engine's current candidate list with the score and rank of each word,
// computed the same way as the list itself (for tools that show the ranking).
std::vector<RankedEntry> explain_candidates(const CompositionEngine& engine);

}  // namespace vantoli
