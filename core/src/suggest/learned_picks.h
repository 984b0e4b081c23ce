// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace vantoli {

// Loose spelling key of what the user typed -> the word they picked for it.
using LearnedPicks = std::unordered_map<std::string, std::string>;

// Reads learned.tsv text; a later line for a key replaces an earlier one.
LearnedPicks load_learned_picks(std::string_view text);

// "key TAB word LF": the whole line that learned.tsv gets for a pick. The
// front end appends it as one piece, so that programs learning at the same
// time never tear each other's lines.
std::string learned_pick_line(std::string_view key, std::string_view word);

}  // namespace vantoli
