// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/before_table.h"
#include "suggest/rank_suggestions.h"

#include <string>
#include <vector>

namespace vantoli {

// How far the word before moves words: score units a nat of lift is worth,
// how far behind the first word's score a word may be to move, and how many
// nats of a lift count for nothing (two spellings of one word are lifted a
// little differently by chance).
struct BeforeRule {
    float weight = 0.1f;
    float within = 0.1f;
    float floor = 0.0f;
};

// The text before the word being typed, as the ranking uses it.
struct WordBefore {
    const BeforeTables* tables = nullptr;
    BeforeContext context;
    BeforeRule rule;
};

// Reorders the near words of a ranked list by how much the word before lifts
// them. Only the order changes: every entry stays in the list, the as-typed
// entry keeps its place and a learned word its first place; only words whose
// score is near the first word's move, and a word that moves up is marked.
void reorder_by_before(std::vector<RankedEntry>& list, const std::string* learned,
                       const WordBefore& before);

}  // namespace vantoli
