// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/layered_index.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantoli {

// One entry of a ranked candidate list; word entries carry their score and rank.
struct RankedEntry {
    std::string text;
    bool as_typed = false;       // the plain conversion of the keys
    std::optional<float> score;  // none for the as-typed entry
    std::uint32_t rank = 0;
};

// The candidate list for a plain word: `letters` (ASCII letters) followed by
// `dots` (0 to 2) dots, the text of its as-typed entry, the list size setting,
// the word learned for its loose key (or null), and the indexes to search in order.
std::vector<RankedEntry> rank_suggestions(std::string_view letters, std::size_t dots,
                                          std::string as_typed, unsigned suggestion_count,
                                          const std::string* learned,
                                          const std::vector<const LayeredIndex*>& indexes);

// How many entries a list may have for the suggestion count setting.
std::size_t candidate_limit(unsigned suggestion_count);

}  // namespace vantoli
