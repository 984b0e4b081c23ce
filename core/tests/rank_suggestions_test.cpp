// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/rank_suggestions.h"
#include "suggest/word_index.h"
#include "support/tiered_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace vantoli {
namespace {

using testing_support::tiered_index;

// rank_suggestions over indexes searched each on its own.
std::vector<RankedEntry> rank(std::string_view letters, std::size_t dots, std::string as_typed,
                              unsigned count, const std::string* learned,
                              const std::vector<const WordIndex*>& indexes) {
    // All layers are built before the first address is taken. push_back may move the elements of
    // layered to new storage, which would leave pointers collected in the same loop dangling.
    std::vector<LayeredIndex> layered;
    for (const WordIndex* index : indexes)
        layered.push_back(single_index(index->tables()));
    // The pointers lead into the local vector layered, so it has to stay alive and unchanged until
    // rank_suggestions returns.
    std::vector<const LayeredIndex*> pointers;
    for (const LayeredIndex& index : layered)
        pointers.push_back(&index);
    return rank_suggestions(letters, dots, std::move(as_typed), count, learned, pointers);
}

// Flattens a ranked list for comparison in one step: order, text and the as-typed flag all show,
// the flag as a trailing star. An entry of the index with the same text as the typing has no star.
std::vector<std::string> texts(const std::vector<RankedEntry>& list) {
    std::vector<std::string> out;
    for (const RankedEntry& e : list)
        out.push_back(e.text + (e.as_typed ? "*" : ""));
    return out;
}

using Texts = std::vector<std::string>;

// Lower scores rank first. नेपाल gets 0.05 * 0.1 = 0.005 and नेपाली 0.1 + 0.35 + 0.0225 = 0.4725.
// The best score is far below the 0.8 of the next test, so the as-typed entry goes to the end. घर
// does not match and stays out, although a count of 5 leaves room for it.
TEST(RankSuggestions, CloseCompleteWordPutsAsTypedLast) {
    const WordIndex index = tiered_index({{"नेपाल", 1}, {"नेपाली", 2}, {"घर", 1}});
    const auto list = rank("nepal", 0, "नेपल्", 5, nullptr, {&index});
    EXPECT_EQ(texts(list), (Texts{"नेपाल", "नेपाली", "नेपल्*"}));
    // Typed a short where the word has it long: a small strict share only.
    EXPECT_NEAR(*list[0].score, 0.05f * 0.1f, 1e-6);
    // Tier 2, one letter to add, and the strict distance of "nepal" to "nepAlI".
    EXPECT_NEAR(*list[1].score, 0.1f + 0.35f + 0.05f * 0.45f, 1e-5);
}

// Two separate conditions put the as-typed entry in front, the reverse of the test above: a single
// typed letter, however good the matches are, and a best match that is too distant.
TEST(RankSuggestions, AsTypedFirstForOneLetterOrFarWords) {
    const WordIndex index = tiered_index({{"अ", 1}, {"आ", 1}});
    EXPECT_EQ(texts(rank("a", 0, "अ", 5, nullptr, {&index})), (Texts{"अ*", "आ"}))
        << "n = 1: as typed first, its own text not repeated";
    const WordIndex far = tiered_index({{"नमस्ते", 2}});
    EXPECT_EQ(texts(rank("nmste", 0, "न्म्स्ते", 5, nullptr, {&far})), (Texts{"न्म्स्ते*", "नमस्ते"}))
        << "the best word scores above 0.8";
}

// The letters come without their dots, which are passed as a number: 1 adds । and 2 adds ॥ to the
// words of the index. The as-typed text already carries its danda. Here it equals म from the index
// with the danda added, so one entry is left, and it has no star because the index entry is the
// one listed.
TEST(RankSuggestions, DotsBecomeDandasOnEveryWord) {
    const WordIndex index = tiered_index({{"म", 1}, {"मा", 1}});
    EXPECT_EQ(texts(rank("ma", 1, "म।", 5, nullptr, {&index})), (Texts{"मा।", "म।"}));
    EXPECT_EQ(texts(rank("ma", 2, "म॥", 5, nullptr, {&index})), (Texts{"मा॥", "म॥"}));
}

TEST(RankSuggestions, LimitFollowsTheSuggestionCount) {
    // Twelve words stand against a top limit of nine, so the limit decides the size and not a lack
    // of matches.
    const WordIndex index = tiered_index({{"क", 1},
                                          {"का", 1},
                                          {"कि", 1},
                                          {"की", 1},
                                          {"कु", 1},
                                          {"कू", 1},
                                          {"के", 1},
                                          {"कै", 1},
                                          {"को", 1},
                                          {"कौ", 1},
                                          {"कं", 1},
                                          {"कः", 1}});
    // Pairs of requested count and resulting size. The count is held between 2 and 9: 0 is raised
    // to 2, 5 stays 5, and 10 and 200 both fall to 9. The as-typed entry counts towards the limit.
    for (const auto& [count, limit] : std::vector<std::pair<unsigned, std::size_t>>{
             {0, 2}, {2, 2}, {3, 3}, {5, 5}, {9, 9}, {10, 9}, {200, 9}}) {
        EXPECT_EQ(rank("ka", 0, "क्अ", count, nullptr, {&index}).size(), limit) << count;
    }
}

TEST(RankSuggestions, LearnedWordComesFirst) {
    // All four words have the same tier, so the order comes from the distance to the typing and
    // from the learned word, not from how common a word is.
    const WordIndex index = tiered_index({{"मेरो", 1}, {"मेरा", 1}, {"मेरी", 1}, {"पुस्तक", 1}});
    const std::string picked = "मेरी";
    auto list = rank("mero", 0, "मेरो", 5, &picked, {&index});
    EXPECT_EQ(texts(list), (Texts{"मेरी", "मेरो", "मेरा"}));
    // A learned word that also matches keeps its normal score less 1.5: 0.4 + 0.02 - 1.5 = -1.08.
    // That is below the scores of the other matches, so it moves to the front.
    EXPECT_NEAR(*list[0].score, 0.4f + 0.05f * 0.4f - 1.5f, 1e-4);

    // A learned word that no index holds has no distance to compute. It gets minus infinity, which
    // sorts ahead of any finite score.
    const std::string unknown = "मेरोे";
    list = rank("mero", 0, "मेरो", 5, &unknown, {&index});
    EXPECT_EQ(list[0].text, unknown) << "a learned word in no index still comes first";
    EXPECT_EQ(list[0].score, -std::numeric_limits<float>::infinity());

    // This learned word is in the index but does not match the letters. Being known to the index
    // makes the difference from the case above: it gets plus infinity instead of minus infinity
    // and sorts behind the finite scores.
    const std::string far = "पुस्तक";
    list = rank("mero", 0, "मेरो", 9, &far, {&index});
    EXPECT_EQ(texts(list), (Texts{"मेरो", "मेरा", "मेरी", "पुस्तक"}))
        << "a learned word far from the typing keeps +inf and comes after the matches";
    EXPECT_EQ(list.back().score, std::numeric_limits<float>::infinity());
}

TEST(RankSuggestions, BothIndexesAreSearched) {
    const WordIndex builtin = tiered_index({{"घर", 2}});
    const WordIndex user = tiered_index({{"घरेलु", 1}, {"घर", 1}});
    // The as-typed text घर् ends in a virama and so differs from घर. It is therefore kept as an
    // entry of its own, while the two rows for घर become one.
    EXPECT_EQ(texts(rank("ghar", 0, "घर्", 5, nullptr, {&builtin, &user})),
              (Texts{"घर", "घरेलु", "घर्*"}))
        << "the same word from two indexes is listed once";
}

// When the typed text is itself a word of the index, it may move ahead of words with a better
// tier. It stops at a word for which the typing is a usual casual spelling, as ठुलो is for ठूलो.
TEST(RankSuggestions, ExactSpellingComesBeforeWordsThatOutrankIt) {
    const WordIndex index = tiered_index({{"भने", 1},
                                          {"भनेर", 1},
                                          {"भन्ने", 3},
                                          {"ठूलो", 1},
                                          {"ठुलो", 3},
                                          {"दाइ", 1},
                                          {"दाई", 4},
                                          {"आइले", 1},
                                          {"ऐलेन", 1},
                                          {"ऐले", 4}});
    // Each row holds the letters, the number of dots, the as-typed text and the expected list. No
    // list has a star, because the as-typed text is also a word of the index in each row.
    const std::vector<std::tuple<const char*, std::size_t, const char*, Texts>> cases = {
        // a consonant more than भने: the typed word first
        {"bhanne", 0, "भन्ने", {"भन्ने", "भने", "भनेर"}},
        {"bhanne", 1, "भन्ने।", {"भन्ने।", "भने।", "भनेर।"}},
        // a long vowel that दाइ lacks
        {"daaee", 0, "दाई", {"दाई", "दाइ"}},
        // how a casual typist writes ठूलो: the more used spelling stays first
        {"Thulo", 0, "ठुलो", {"ठूलो", "ठुलो"}},
        // it passes ऐलेन, but not आइले, which casual typists write "aile"
        {"aile", 0, "ऐले", {"आइले", "ऐले", "ऐलेन"}},
    };
    for (const auto& [letters, dots, as_typed, expected] : cases) {
        EXPECT_EQ(texts(rank(letters, dots, as_typed, 4, nullptr, {&index})), expected) << letters;
    }

    // The built-in index: the starter list in front, the word list behind.
    const WordIndex starter = build_word_index({{"तराई", 1, 1, "tarai", {"terai"}}});
    const WordIndex list = build_word_index({{"तेरै", 4, 1, {}, {}}});
    const LayeredIndex builtin_index = layer_indexes(starter.tables(), list.tables(), 0);
    // Calls rank_suggestions directly, because the rank helper would wrap each index as a single
    // layer and the order between starter and list would be lost.
    EXPECT_EQ(texts(rank_suggestions("terai", 0, "तेरै", 4, nullptr, {&builtin_index})),
              (Texts{"तराई", "तेरै"}))
        << "a starter word the letters reach through a spelling of its row stays first";
    const WordIndex hello_starter = build_word_index({{"हेलो", 1, 1, "helo", {"hello"}}});
    const WordIndex hello_list = build_word_index({{"हेल्लो", 4, 1, {}, {}}});
    const LayeredIndex hello_index = layer_indexes(hello_starter.tables(), hello_list.tables(), 0);
    EXPECT_EQ(texts(rank_suggestions("hello", 0, "हेल्लो", 4, nullptr, {&hello_index})),
              (Texts{"हेलो", "हेल्लो"}))
        << "a word of the list never passes a starter word";

    // The learned word takes the first place, and behind it the exact spelling भन्ने still passes
    // भने.
    const std::string picked = "भनेर";
    EXPECT_EQ(texts(rank("bhanne", 0, "भन्ने", 4, &picked, {&index})), (Texts{"भनेर", "भन्ने", "भने"}))
        << "a learned pick stays first";
    // The same two words as in the first case, but in separate indexes. There भन्ने passes भने;
    // here it does not, so the move does not reach across indexes.
    const WordIndex builtin = tiered_index({{"भन्ने", 3}});
    const WordIndex mine = tiered_index({{"भने", 1}});
    EXPECT_EQ(texts(rank("bhanne", 0, "भन्ने", 4, nullptr, {&builtin, &mine})), (Texts{"भने", "भन्ने"}))
        << "My words in front stay there";
}

}  // namespace
}  // namespace vantoli
