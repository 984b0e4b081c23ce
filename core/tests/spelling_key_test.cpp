// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/spelling_key.h"

#include <gtest/gtest.h>

namespace vantoli {
namespace {

// The inherent vowel is written as "a" inside a word but left out at its end, so नेपाल gives
// "nepaal". A nukta written as its own code point is skipped, as in "kalam", while the composed ऩ
// gives nothing at all.
TEST(DeriveSpelling, WordsAsATypistSpellsThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"नेपाल", "nepaal"},
        {"नमस्ते", "namaste"},
        {"ज्ञान", "gyaan"},
        {"दुःख", "duhkh"},
        {"तपाईं", "tapaaiin"},
        {"२०८१", "2081"},
        {"\u0915\u093C\u0932\u092E", "kalam"},
        {"कृषि", "krishi"},
        {"ऩ", ""},
        {"पॅन", "pn"},
        {"अँध्यारो", "andhyaaro"},
        {"", ""},
    };
    for (const auto& [word, spelling] : cases)
        EXPECT_EQ(derive_spelling(word), spelling) << word;
}

// Both keys fold spelling habits together, but the strict one keeps long vowels as capitals:
// "tapaaii" is "tapai" loose and "tapAI" strict. Aspirates become capitals in both. Doubled
// consonants shrink to one, but k and K differ, so "kkh" gives "kK". Punctuation is dropped before
// doubles are joined: v and w both become b in "v.w", which leaves one b.
TEST(SpellingKey, LooseAndStrict) {
    struct Case {
        const char* roman;
        const char* loose;
        const char* strict;
    };
    const Case cases[] = {
        {"namaste", "namaste", "namaste"},
        {"chhoro", "coro", "coro"},
        {"kathmandu", "kaTmandu", "kaTmandu"},
        {"Shree", "sri", "srI"},
        {"xa", "ksa", "ksa"},
        {"tapaaii", "tapai", "tapAI"},
        {"kk", "k", "k"},
        {"kkh", "kK", "kK"},
        {"tth", "tT", "tT"},
        {"saath", "saT", "sAT"},
        {"aaa", "aa", "Aa"},
        {"aai", "ai", "Ai"},
        {"Q-v.w z!9", "kbj9", "kbj9"},
        {"phool", "ful", "fUl"},
        {"bheu", "Beu", "Beu"},
        {"", "", ""},
        {"ch", "c", "c"},
        {"chh", "c", "c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spelling_key(c.roman, KeyKind::Loose), c.loose) << c.roman;
        EXPECT_EQ(spelling_key(c.roman, KeyKind::Strict), c.strict) << c.roman;
    }
}

// Turns "ai" into E and "au" into O, for loose and strict keys alike, so both forms of "tapai"
// meet in "tapE".
TEST(PairVariant, FoldsVowelPairs) {
    EXPECT_EQ(pair_variant("tapai"), "tapE");
    EXPECT_EQ(pair_variant("tapAI"), "tapE");
    EXPECT_EQ(pair_variant("Bai"), "BE");
    EXPECT_EQ(pair_variant("aua"), "Oa");
    EXPECT_EQ(pair_variant("kaT"), "kaT");
}

}  // namespace
}  // namespace vantoli
