// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

// The counts and texts that the settings windows of every front end show for
// the user's word files.
namespace vantoli {

// The question before learned.tsv is deleted, and what it goes on to say.
inline constexpr std::string_view kForgetQuestion =
    "Forget the words you picked from the suggestion list?";
inline constexpr std::string_view kForgetDetail =
    "Suggestions go back to their usual order. Your picks are only stored on this computer, "
    "and this deletes them.";

// Distinct keys of learned.tsv text: the text before the first TAB of a line, when not empty.
std::size_t count_learned_keys(std::string_view learned_text);
// Those keys themselves, for a front end that keeps the count as it appends lines.
std::set<std::string> learned_keys(std::string_view learned_text);
// "Nothing learned yet." / "1 word learned." / "{n} words learned."
std::string learned_count_text(std::size_t count);

}  // namespace vantoli
