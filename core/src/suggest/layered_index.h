// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/word_index.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vantoli {

// A word index in two parts searched as one: the starter list's index in front
// and the word list's behind it. Together they give exactly what one index
// built from the starter records followed by the list records gives: the
// front's entries first, a list word that the starter list has too merged into
// the starter entry (its keys added, the smaller rank kept), the other list
// words after them in list order.
struct LayeredIndex {
    IndexTables front;
    IndexTables back;
    // Added to every rank of the back part (modulo 2^32): its ranks were made
    // with the list behind a starter list of another length.
    std::uint32_t back_rank_shift = 0;
    // (back entry, front entry) for each back entry whose word is in front,
    // in back entry order; and for each front entry its back entry, or kNone.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> back_to_front;
    std::vector<std::uint32_t> front_to_back;

    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // The front entry that holds back entry `b`'s word, or kNone.
    std::uint32_t front_of(std::uint32_t b) const;
};

LayeredIndex layer_indexes(IndexTables front, IndexTables back, std::uint32_t back_rank_shift);
// One index on its own (the user's words), with nothing in front.
LayeredIndex single_index(IndexTables index);

}  // namespace vantoli
