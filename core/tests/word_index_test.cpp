#include "suggest/word_index.h"
#include "suggest/word_sources.h"
#include "suggest/word_store.h"
#include "support/unpruned_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace vantoli {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

WordRecord record(std::string word, std::uint32_t tier, std::uint32_t position,
                  std::optional<std::string> spelling = {}, std::vector<std::string> also = {}) {
    return {std::move(word), tier, position, std::move(spelling), std::move(also)};
}

std::set<std::string> keys_of_entry(const WordIndex& index, std::uint32_t entry) {
    std::set<std::string> keys;
    for (const KeyRef& k : index.key_list) {
        if (k.entry == entry) {
            EXPECT_TRUE(keys.insert(k.key).second) << "twice: " << k.key;
        }
    }
    return keys;
}

TEST(WordIndex, MergesRecordsOfOneWord) {
    const WordIndex index = build_word_index({
        record("तपाईं", 1, 2, "tapai", {"tapain", "tapaai"}),
        record("घर", 2, 3),
        record("तपाईं", 2, 700),
    });
    ASSERT_EQ(index.entries.size(), 2u);
    const WordEntry& tapai = index.entries[0];
    EXPECT_EQ(tapai.rank, 2u) << "the smaller rank of the merged records";
    EXPECT_EQ(keys_of_entry(index, 0), (std::set<std::string>{"tapE", "tapEn", "tapai", "tapain"}));
    // Derived "tapaaiin", then the spelling and the other spellings, each with its
    // pair variant when that differs; repeats are kept. The list copy adds its own.
    EXPECT_EQ(tapai.loose_keys, (std::vector<std::string>{"tapain", "tapEn", "tapE", "tapEn",
                                                          "tapai", "tapE", "tapain", "tapEn"}));
    EXPECT_EQ(tapai.strict_keys.front(), "tapAIn");
    EXPECT_TRUE(std::is_sorted(index.key_list.begin(), index.key_list.end(),
                               [](const KeyRef& a, const KeyRef& b) {
                                   return a.key != b.key ? a.key < b.key : a.entry < b.entry;
                               }));
    EXPECT_EQ(index.find("घर")->rank, 100003u);
}

TEST(WordIndex, WordsWithoutRomanLettersAreNeverMatched) {
    const WordIndex index = build_word_index({record("ऩ", 1, 1)});
    EXPECT_EQ(index.entries[0].loose_keys, std::vector<std::string>{""});
    EXPECT_TRUE(index.key_list.empty());
}

TEST(Distances, LetterWeightsAndSubstitutions) {
    EXPECT_FLOAT_EQ(letter_weight('a'), 0.35f);
    EXPECT_FLOAT_EQ(letter_weight('E'), 0.35f);
    EXPECT_FLOAT_EQ(letter_weight('n'), 0.5f);
    EXPECT_FLOAT_EQ(letter_weight('y'), 0.6f);
    EXPECT_FLOAT_EQ(letter_weight('7'), 1.0f);
    EXPECT_FLOAT_EQ(substitution_cost('a', 'O'), 0.4f);
    EXPECT_FLOAT_EQ(substitution_cost('n', 'm'), 0.3f);
    EXPECT_FLOAT_EQ(substitution_cost('f', 'p'), 0.5f);
    EXPECT_FLOAT_EQ(substitution_cost('K', 'k'), 0.5f);
    EXPECT_FLOAT_EQ(substitution_cost('k', 'g'), 1.0f);
    EXPECT_FLOAT_EQ(substitution_cost('x', 'x'), 0.0f);
    const std::pair<std::size_t, float> thresholds[] = {
        {0, 0.45f}, {2, 0.45f}, {3, 0.91f}, {5, 1.15f}, {8, 1.51f}, {9, 1.6f}, {40, 1.6f}};
    for (const auto& [n, t] : thresholds)
        EXPECT_NEAR(match_threshold(n), t, 1e-6) << n;
    // Typed long where the word is short costs 1.0 as a substitution, so dropping
    // and adding the vowel (0.35 + 0.35) is cheaper.
    EXPECT_NEAR(strict_distance("sAT", "saT"), 0.7f, 1e-6);
    EXPECT_NEAR(strict_distance("saT", "sAT"), 0.1f, 1e-6) << "typed short, word long";
    EXPECT_EQ(strict_distance(std::string(48, 'a'), "a"), kInf);
}

TEST(MatchIndex, FullWordsAndCompletions) {
    const WordIndex index = build_word_index({
        record("नेपाल", 1, 1),
        record("नमस्ते", 1, 2),
        record("म", 1, 3),
        record("मा", 1, 4),
        record("तपाईं", 1, 5, "tapai"),
    });
    const auto match = [&](std::string_view typed, std::uint32_t entry) {
        const MatchResult r = match_index(index, typed, match_threshold(typed.size()));
        const auto it = r.find(entry);
        return it == r.end() ? MatchDistance{-1, -1} : it->second;
    };
    EXPECT_NEAR(match("nepa", 0).full, 1.0f, 1e-5);
    EXPECT_NEAR(match("nepa", 0).completion, 0.38f, 1e-5);
    EXPECT_EQ(match("nepal", 0).full, 0.0f);
    EXPECT_EQ(match("nepal", 0).completion, kInf);
    EXPECT_NEAR(match("nmste", 1).full, 0.7f, 1e-5);
    EXPECT_NEAR(match("ma", 2).full, 0.35f, 1e-5);
    EXPECT_EQ(match("ma", 3).full, 0.0f);
    EXPECT_EQ(match("tapE", 4).full, 0.0f);
    EXPECT_EQ(match("xyzzy", 0).full, -1) << "no match beyond the threshold";
    EXPECT_TRUE(match_index(index, "", 1.0f).empty());
    EXPECT_TRUE(match_index(index, std::string(48, 'a'), 100.0f).empty());
}

TEST(MatchIndex, PruningNeverLosesAMatchOnTheBuiltInIndex) {
    const WordIndex& index = builtin_index();
    const char* typed[] = {"nepal",    "nepa",     "mero",    "ma",     "a",
                           "k",        "tapE",     "namaste", "nmst",   "kaTmandu",
                           "saT",      "bidyalay", "xyz",     "ghr",    "Kusi",
                           "pani",     "bhat",     "sarkar",  "prasad", "aaaaaaaaaaaaaaaaaaa",
                           "rastriya", "c"};
    for (const char* q : typed) {
        const std::size_t n = std::string_view(q).size();
        const MatchResult fast = match_index(index, q, match_threshold(n));
        const MatchResult slow = reference::unpruned_scan(index, q, match_threshold(n));
        EXPECT_EQ(fast.size(), slow.size()) << q;
        for (const auto& [entry, d] : slow) {
            const auto it = fast.find(entry);
            ASSERT_NE(it, fast.end()) << q << ": lost " << index.entries[entry].word;
            EXPECT_EQ(it->second.full, d.full) << q;
            EXPECT_EQ(it->second.completion, d.completion) << q;
        }
    }
}

TEST(BuiltinIndex, HoldsTheStarterAndListWords) {
    const WordIndex& index = builtin_index();
    std::set<std::string> words;
    for (std::string_view line : split_lines(starter_text_in_effect())) {
        if (auto row = parse_starter_row(line))
            words.insert(row->nepali);
    }
    const std::size_t starter = words.size();
    EXPECT_GT(starter, 600u);
    std::size_t list_lines = 0;
    for (const WordRecord& r : load_builtin_records(starter_text_in_effect())) {
        if (r.spelling)
            continue;
        words.insert(r.word);
        ++list_lines;
    }
    EXPECT_EQ(list_lines, 40000u);
    EXPECT_EQ(index.entries.size(), words.size()) << "one entry per distinct word";
    EXPECT_GE(index.entries.size(), 40000u);
    for (const KeyRef& k : index.key_list)
        ASSERT_LE(k.key.size(), kMaxKeyLength);
}

}  // namespace
}  // namespace vantoli
