// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/word_record.h"

namespace vantoli {

// Folds the data version's digits into a comparable number, and a record's tier and position into
// one sortable rank.
std::uint32_t builtin_words_version() {
    std::uint32_t v = 0;
    for (char c : BUILTIN_WORDS_VERSION)
        v = v * 10 + static_cast<std::uint32_t>(c - '0');
    return v;
}

std::uint32_t WordRecord::rank() const {
    // With tier 0 the unsigned `t - 1` would wrap round to a huge rank.
    const std::uint32_t t = tier == 0 ? 1 : tier;
    return (t - 1) * 100000u + position;
}

}  // namespace vantoli
