#pragma once

#include "engine/composition_engine.h"

#include <filesystem>
#include <optional>

namespace vantoli {

// Learns the engine's pending pick, if any: the learned picks of the engine's
// word store get the word for the loose key of what was typed, and
// learned.tsv in `data_folder` gets a line. Gives true when a line was
// appended (so the caller can record the file's new modification time).
bool record_pick(CompositionEngine& engine,
                 const std::optional<std::filesystem::path>& data_folder);

}  // namespace vantoli
