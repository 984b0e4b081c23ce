#pragma once

#include "engine/composition_engine.h"
#include "suggest/rank_suggestions.h"

#include <vector>

namespace vantoli {

// The engine's current candidate list with the score and rank of each word,
// computed the same way as the list itself (for tools that show the ranking).
std::vector<RankedEntry> explain_candidates(const CompositionEngine& engine);

}  // namespace vantoli
