// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/word_index.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vantoli::testing_support {

// A one-part index of words with their tiers, ranked in the order given, so
// that the tests' scores are easy to follow.
inline WordIndex tiered_index(std::initializer_list<std::pair<const char*, std::uint32_t>> words) {
    std::vector<WordRecord> records;
    std::uint32_t position = 1;
    for (const auto& [word, tier] : words)
        records.push_back({word, tier, position++, {}, {}});
    return build_word_index(records);
}

}  // namespace vantoli::testing_support
