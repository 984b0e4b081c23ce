// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/word_index.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantoli::reference {

// match_index's distances computed for every key on its own, with no rows
// shared between keys, no pruning and no cost tables: the yardstick that the
// index walk must equal exactly, and the baseline its speed is measured against.
inline MatchResult unpruned_scan(const IndexTables& index, std::string_view q, float threshold) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    std::map<std::uint32_t, MatchDistance> found;
    const std::size_t n = q.size();
    if (n == 0 || n > kMaxKeyLength)
        return {};
    // d[r][j] is the cheapest way to turn the first j letters of q into the first r letters of the
    // key. Row 0 stays valid for all keys; the other rows are overwritten key by key.
    std::vector<std::vector<float>> d(kMaxKeyLength + 1, std::vector<float>(n + 1));
    std::vector<float> best(kMaxKeyLength + 1);
    for (std::size_t j = 1; j <= n; ++j)
        d[0][j] = d[0][j - 1] + letter_weight(q[j - 1]);
    std::string k;
    for (std::size_t i = 0; i < index.key_count(); ++i) {
        // A key is stored as the number of letters it shares with the key before it plus its own
        // remaining letters, so k must survive from one turn to the next and the keys must be
        // taken in order from 0.
        k.resize(index.key_shared[i]);
        k.append(index.letters.data() + index.key_letters[i],
                 index.key_length[i] - index.key_shared[i]);
        std::fill(best.begin(), best.end(), kInf);
        for (std::size_t r = 0; r < k.size(); ++r) {
            d[r + 1][0] = d[r][0] + letter_weight(k[r]);
            for (std::size_t j = 1; j <= n; ++j) {
                d[r + 1][j] = std::min({d[r][j - 1] + substitution_cost(q[j - 1], k[r]),
                                        d[r + 1][j - 1] + letter_weight(q[j - 1]),
                                        d[r][j] + letter_weight(k[r])});
            }
            // best[r + 1] is the lowest value so far of cost minus 0.08 per letter, over prefixes
            // of at least n letters. Adding 0.3 and 0.08 per letter of the whole key later leaves
            // a charge for the untyped letters alone: with n = 3, a five-letter key whose first
            // three letters cost nothing gets 0.3 + 0.08 * 2 = 0.46.
            best[r + 1] = r + 1 < n
                              ? kInf
                              : std::min(best[r], d[r + 1][n] - 0.08f * static_cast<float>(r + 1));
        }
        const float full = d[k.size()][n];
        const float completion =
            k.size() > n ? best[k.size() - 1] + 0.3f + 0.08f * static_cast<float>(k.size()) : kInf;
        if (std::min(full, completion) > threshold)
            continue;
        auto [it, inserted] = found.try_emplace(index.key_entry[i], MatchDistance{kInf, kInf});
        it->second.full = std::min(it->second.full, full);
        it->second.completion = std::min(it->second.completion, completion);
    }
    MatchResult result;
    for (const auto& [entry, distance] : found)
        result.push_back({entry, distance});
    return result;
}

}  // namespace vantoli::reference
