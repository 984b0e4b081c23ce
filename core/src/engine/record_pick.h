#pragma once

#include "engine/composition_engine.h"

#include <optional>
#include <string>

namespace vantoli {

// Learns the engine's pending pick, if any: the learned picks of the engine's
// word store get the word for the loose key of what was typed. Gives the line
// that learned.tsv is to get for it, or none when nothing new was learned;
// the front end appends it.
std::optional<std::string> record_pick(CompositionEngine& engine);

}  // namespace vantoli
