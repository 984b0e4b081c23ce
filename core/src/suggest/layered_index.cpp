// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/layered_index.h"

#include <algorithm>

namespace vantoli {

// Links two word indexes so that a word held by both can be treated as one entry. layer_indexes
// looks up each front word in the back part and records a match in both directions, and front_of
// then finds a back entry by binary search, which needs the pairs sorted by back entry.
std::uint32_t LayeredIndex::front_of(std::uint32_t b) const {
    const auto it = std::lower_bound(back_to_front.begin(), back_to_front.end(), b,
                                     [](const std::pair<std::uint32_t, std::uint32_t>& p,
                                        std::uint32_t e) { return p.first < e; });
    return it != back_to_front.end() && it->first == b ? it->second : kNone;
}

LayeredIndex layer_indexes(IndexTables front, IndexTables back, std::uint32_t back_rank_shift) {
    LayeredIndex index{front, back, back_rank_shift, {}, {}};
    index.front_to_back.assign(front.entry_count(), LayeredIndex::kNone);
    for (std::uint32_t f = 0; f < front.entry_count(); ++f) {
        if (const std::optional<std::uint32_t> b = back.find(front.word(f))) {
            index.front_to_back[f] = *b;
            index.back_to_front.emplace_back(*b, f);
        }
    }
    // The pairs were added in front order, say (7, 0), (2, 1), and become (2, 1), (7, 0).
    std::sort(index.back_to_front.begin(), index.back_to_front.end());
    return index;
}

LayeredIndex single_index(IndexTables index) {
    return layer_indexes({}, index, 0);
}

}  // namespace vantoli
