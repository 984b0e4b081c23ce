// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vantoli {

// Loose spelling key of what the user typed -> the word they picked for it.
using LearnedPicks = std::unordered_map<std::string, std::string>;

// The longest key and the longest word a pick keeps, in bytes: far beyond
// any word, and small enough that a stray huge line never reaches the lists.
inline constexpr std::size_t kMaxLearnedBytes = 256;

// A pick worth keeping: a key of ASCII letters and digits and a word without
// a line break (a last line's CR stays in it), neither empty nor longer than
// kMaxLearnedBytes.
bool learnable_pick(std::string_view key, std::string_view word);

// Reads learned.tsv text; a later line for a key replaces an earlier one, and
// lines that are not learnable picks are passed over.
LearnedPicks load_learned_picks(std::string_view text);

// The lines of learned.tsv text that load_learned_picks takes, each ended by
// LF: what an imported file adds to the stored one.
std::string learned_lines_to_keep(std::string_view text);

// "key TAB word LF": the whole line that learned.tsv gets for a pick. The
// front end appends it as one piece, so that programs learning at the same
// time never tear each other's lines.
std::string learned_pick_line(std::string_view key, std::string_view word);

}  // namespace vantoli
