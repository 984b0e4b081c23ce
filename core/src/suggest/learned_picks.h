#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vantoli {

// Loose spelling key of what the user typed -> the word they picked for it.
using LearnedPicks = std::unordered_map<std::string, std::string>;

// Reads learned.tsv text; a later line for a key replaces an earlier one.
LearnedPicks load_learned_picks(std::string_view text);

// Appends "key TAB word LF" to learned.tsv in `data_folder`, creating the
// folder when needed. Failures are ignored.
void append_learned_pick(const std::filesystem::path& data_folder, std::string_view key,
                         std::string_view word);

}  // namespace vantoli
