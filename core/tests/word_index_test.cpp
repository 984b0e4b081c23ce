// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/word_index.h"
#include "data/embedded_data.h"
#include "suggest/builtin_index.h"
#include "suggest/rank_suggestions.h"
#include "suggest/word_sources.h"
#include "suggest/word_store.h"
#include "support/unpruned_scan.h"
#include "text/lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <set>

namespace vantoli {
namespace {

// Stands for "no such distance" in what the matcher returns: a typed key that is too long, or the
// completion of a word that is already typed in full.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Fills a WordRecord in the order of its fields, with no spelling and no other spellings unless
// given. Rank follows from the tier and the position, so tests that check a rank depend on both
// numbers.
WordRecord record(std::string word, std::uint32_t tier, std::uint32_t position,
                  std::optional<std::string> spelling = {}, std::vector<std::string> also = {}) {
    return {std::move(word), tier, position, std::move(spelling), std::move(also)};
}

// Collects the keys under which one entry can be found. A key listed twice for the same entry
// fails the calling test, so each use also checks that key_list holds no repeats.
std::set<std::string> keys_of_entry(const WordIndex& index, std::uint32_t entry) {
    std::set<std::string> keys;
    for (const KeyRef& k : index.key_list) {
        if (k.entry == entry) {
            EXPECT_TRUE(keys.insert(k.key).second) << "twice: " << k.key;
        }
    }
    return keys;
}

// Three records of two words must give two entries. The records of तपाईं stand apart in the input,
// so merging goes by the word and not by neighbouring records, and the entry keeps the place of
// its first record.
TEST(WordIndex, MergesRecordsOfOneWord) {
    const WordIndex index = build_word_index({
        record("तपाईं", 1, 2, "tapai", {"tapain", "tapaai"}),
        record("घर", 2, 3),
        record("तपाईं", 2, 700),
    });
    ASSERT_EQ(index.entries.size(), 2u);
    const WordEntry& tapai = index.entries[0];
    // Tier 1 at position 2 ranks 2, and tier 2 at position 700 ranks 100700; the smaller one is
    // kept.
    EXPECT_EQ(tapai.rank, 2u) << "the smaller rank of the merged records";
    // Four keys are left of the eight loose keys checked below, since repeats are dropped on the
    // way into key_list.
    EXPECT_EQ(keys_of_entry(index, 0), (std::set<std::string>{"tapE", "tapEn", "tapai", "tapain"}));
    // Derived "tapaaiin", then the spelling and the other spellings, each with its
    // pair variant when that differs; repeats are kept. The list copy adds its own.
    EXPECT_EQ(tapai.loose_keys, (std::vector<std::string>{"tapain", "tapEn", "tapE", "tapEn",
                                                          "tapai", "tapE", "tapain", "tapEn"}));
    // The strict key keeps long vowels as the capitals A and I, where the loose key for the same
    // word is "tapain".
    EXPECT_EQ(tapai.strict_keys.front(), "tapAIn");
    // Sorted by key, then by entry where two words share a key. The flat tables need this order:
    // each key is stored as a change to the one before it, and each skip jumps over a run of keys
    // with one prefix.
    EXPECT_TRUE(std::is_sorted(index.key_list.begin(), index.key_list.end(),
                               [](const KeyRef& a, const KeyRef& b) {
                                   return a.key != b.key ? a.key < b.key : a.entry < b.entry;
                               }));
    // The rank is (tier - 1) * 100000 + position, here 100000 + 3.
    EXPECT_EQ(index.tables().rank(*index.tables().find("घर")), 100003u);
    // Only a whole word is found; the held घर does not answer for a longer word that begins with
    // it.
    EXPECT_FALSE(index.tables().find("घरै"));
}

// The entry stays in the index with one empty loose key, but that key is kept out of key_list, so
// no typed letters can reach the word.
TEST(WordIndex, WordsWithoutRomanLettersAreNeverMatched) {
    const WordIndex index = build_word_index({record("ऩ", 1, 1)});
    EXPECT_EQ(index.entries[0].loose_keys, std::vector<std::string>{""});
    EXPECT_TRUE(index.key_list.empty());
}

// Pins the costs that the ranking is built on. Leaving out or adding a letter costs its weight,
// with vowels cheapest, and exchanging two letters costs less the closer they sound. Other tests
// compare sums of these numbers, so changing a weight moves their results too.
TEST(Distances, LetterWeightsAndSubstitutions) {
    EXPECT_FLOAT_EQ(letter_weight('a'), 0.35f);
    EXPECT_FLOAT_EQ(letter_weight('E'), 0.35f);
    EXPECT_FLOAT_EQ(letter_weight('n'), 0.5f);
    EXPECT_FLOAT_EQ(letter_weight('y'), 0.6f);
    EXPECT_FLOAT_EQ(letter_weight('7'), 1.0f);
    EXPECT_FLOAT_EQ(substitution_cost('a', 'O'), 0.4f);
    EXPECT_FLOAT_EQ(substitution_cost('n', 'm'), 0.3f);
    EXPECT_FLOAT_EQ(substitution_cost('f', 'p'), 0.5f);
    // The two cases of one letter are half as far apart as two different consonants such as k and
    // g.
    EXPECT_FLOAT_EQ(substitution_cost('K', 'k'), 0.5f);
    EXPECT_FLOAT_EQ(substitution_cost('k', 'g'), 1.0f);
    EXPECT_FLOAT_EQ(substitution_cost('x', 'x'), 0.0f);
    // Pairs of key length and allowed distance. Up to two letters the limit is 0.45; from three on
    // the values fit 0.55 + 0.12 per letter, so 5 gives 1.15 and 8 gives 1.51. At 9 the sum would
    // be 1.63, and the cap of 1.6 holds from there on.
    const std::pair<std::size_t, float> thresholds[] = {
        {0, 0.45f}, {2, 0.45f}, {3, 0.91f}, {5, 1.15f}, {8, 1.51f}, {9, 1.6f}, {40, 1.6f}};
    for (const auto& [n, t] : thresholds)
        EXPECT_NEAR(match_threshold(n), t, 1e-6) << n;
    // Typed long where the word is short costs 1.0 as a substitution, so dropping
    // and adding the vowel (0.35 + 0.35) is cheaper.
    EXPECT_NEAR(strict_distance("sAT", "saT"), 0.7f, 1e-6);
    // The first argument is the typed key, and the order matters: the same two keys are 0.7 apart
    // the other way round.
    EXPECT_NEAR(strict_distance("saT", "sAT"), 0.1f, 1e-6) << "typed short, word long";
    // Dropping 47 letters at 0.35 would give a finite 16.45, so infinity here means that a key of
    // 48 letters is refused, not measured.
    EXPECT_EQ(strict_distance(std::string(48, 'a'), "a"), kInf);
}

// For each entry the matcher gives two distances: full, to the whole word, and completion, to a
// word of which the typed letters are the beginning. The entry numbers used below are the places
// of the records in this list.
TEST(MatchIndex, FullWordsAndCompletions) {
    const WordIndex index = build_word_index({
        record("नेपाल", 1, 1),
        record("नमस्ते", 1, 2),
        record("म", 1, 3),
        record("मा", 1, 4),
        record("तपाईं", 1, 5, "tapai"),
    });
    // An entry that was not matched comes back as -1, which no distance can be, so it is told
    // apart from an exact match at 0 and from an infinite completion.
    const auto match = [&](std::string_view typed, std::uint32_t entry) {
        const MatchResult r = match_index(index.tables(), typed, match_threshold(typed.size()));
        const MatchDistance* m = find_match(r, entry);
        return m == nullptr ? MatchDistance{-1, -1} : *m;
    };
    // The missing l costs 1.0, just inside the limit of 1.03 for four letters; as the beginning of
    // a word the same letters cost much less.
    EXPECT_NEAR(match("nepa", 0).full, 1.0f, 1e-5);
    EXPECT_NEAR(match("nepa", 0).completion, 0.38f, 1e-5);
    EXPECT_EQ(match("nepal", 0).full, 0.0f);
    // Nothing is left to complete once the word is typed in full.
    EXPECT_EQ(match("nepal", 0).completion, kInf);
    // Two missing vowels at 0.35 each.
    EXPECT_NEAR(match("nmste", 1).full, 0.7f, 1e-5);
    // One a too many costs 0.35, within the 0.45 allowed for two letters, so म is still found
    // behind the exact मा.
    EXPECT_NEAR(match("ma", 2).full, 0.35f, 1e-5);
    EXPECT_EQ(match("ma", 3).full, 0.0f);
    // The spelling "tapai" is also held with its vowel pair ai written as E, so this matches
    // exactly.
    EXPECT_EQ(match("tapE", 4).full, 0.0f);
    EXPECT_EQ(match("xyzzy", 0).full, -1) << "no match beyond the threshold";
    EXPECT_TRUE(match_index(index.tables(), "", 1.0f).empty());
    // The threshold of 100 would let nearly anything through, so the empty result comes from the
    // length of the key.
    EXPECT_TRUE(match_index(index.tables(), std::string(48, 'a'), 100.0f).empty());
}

// The keys of the flat tables, rebuilt from the bytes each stores after those
// it shares with the key before it.
std::vector<std::string> keys_of(const IndexTables& t) {
    std::vector<std::string> keys;
    // Kept from one round to the next, because each key is built on the one before; a key cannot
    // be read this way without going through those in front of it.
    std::string k;
    for (std::size_t i = 0; i < t.key_count(); ++i) {
        // Cuts the previous key back to the shared letters before the new ones are added. With
        // "nepali" after "nepal", five letters stay and only the i is appended.
        k.resize(t.key_shared[i]);
        k.append(t.letters.data() + t.key_letters[i], t.key_length[i] - t.key_shared[i]);
        keys.push_back(k);
    }
    return keys;
}

// Compares the flat tables with the plain key list they are made from: first the keys rebuilt in
// order, then each key read by its number, its entry and its skips, and last the words, ranks and
// strict keys.
TEST(WordIndex, FlatTablesHoldTheKeysEntriesAndSkips) {
    const WordIndex index = build_word_index({
        record("नेपाल", 1, 1),
        record("नेपाली", 1, 2),
        record("नमस्ते", 2, 3, "namaste", {"namaskar"}),
        record("म", 1, 4),
    });
    const IndexTables t = index.tables();
    std::vector<std::string> expected;
    for (const KeyRef& k : index.key_list)
        expected.push_back(k.key);
    EXPECT_EQ(keys_of(t), expected);
    for (std::size_t i = 0; i < t.key_count(); ++i) {
        EXPECT_EQ(t.key(i), expected[i]);
        EXPECT_EQ(t.key_entry[i], index.key_list[i].entry);
        // Each skip lands on the first later key without the prefix.
        for (std::size_t d = t.key_shared[i] + 1u; d <= t.key_length[i]; ++d) {
            // The outer loop starts one past the shared letters, since a shorter prefix already
            // has its skip at an earlier key.
            const std::string prefix = expected[i].substr(0, d);
            // Searches the slow way for the end of the run of keys with this prefix. With no later
            // key outside the run, j ends at the number of keys, which is then the stored skip.
            std::size_t j = i + 1;
            while (j < expected.size() && expected[j].starts_with(prefix))
                ++j;
            // There is one skip for each stored letter, at the same offset. For a key sharing 5
            // letters, the prefix of 6 letters is at offset 6 - 5 - 1 = 0 from the key's first
            // stored letter.
            EXPECT_EQ(t.skip[t.key_letters[i] + d - t.key_shared[i] - 1], j) << prefix;
        }
    }
    ASSERT_EQ(t.entry_count(), 4u);
    EXPECT_EQ(t.word(2), "नमस्ते");
    EXPECT_EQ(t.rank(2), 100003u);
    EXPECT_EQ(t.strict_key_count(2), 2u) << "namaste twice, namaskar once";
    // Strict keys keep the order in which they first appear, so the spelling from the extra list
    // comes second.
    EXPECT_EQ(t.strict_key(2, 1), "namaskar");
    // Looking up each stored word has to lead back to its own entry, which tests the order by word
    // that find relies on.
    for (std::uint32_t e = 0; e < 4; ++e)
        EXPECT_EQ(t.find(t.word(e)), e);
}

// The index made while building is the one the engine's code makes from the
// same data, table for table.
TEST(BuiltinIndex, IsWhatTheIndexCodeBuildsFromTheData) {
    const BuiltinWords builtin = embedded_builtin_words();
    EXPECT_EQ(builtin.starter_text, data::starter_words_csv);
    // The positions of the word list begin after the starter list, so this number must change with
    // the starter text, or ranks would be built from a wrong position.
    EXPECT_EQ(builtin.list_first_position, list_first_position(data::starter_words_csv));
    // Compares the contents and not where the arrays lie. A table added to IndexTables has to be
    // added here as well, or a difference in it would go unnoticed.
    const auto same = [](const IndexTables& a, const IndexTables& b) {
        const auto eq = [](auto x, auto y) {
            // The form with both ends also compares the lengths, so a table that is merely the
            // beginning of the other does not pass.
            return std::equal(x.begin(), x.end(), y.begin(), y.end());
        };
        return eq(a.key_entry, b.key_entry) && eq(a.key_length, b.key_length) &&
               eq(a.key_shared, b.key_shared) && eq(a.key_letters, b.key_letters) &&
               eq(a.letters, b.letters) && eq(a.skip, b.skip) && eq(a.entry_rank, b.entry_rank) &&
               eq(a.word_start, b.word_start) && eq(a.word_bytes, b.word_bytes) &&
               eq(a.strict_start, b.strict_start) && eq(a.strict_key_start, b.strict_key_start) &&
               eq(a.strict_bytes, b.strict_bytes) && eq(a.by_word, b.by_word);
    };
    // The index built here is a temporary that lives until the whole expression ends, so whatever
    // its tables refer to is still there while same() reads them.
    EXPECT_TRUE(same(builtin.starter,
                     build_word_index(load_starter_records(data::starter_words_csv)).tables()));
    EXPECT_TRUE(same(builtin.list, build_word_index(load_list_records(data::word_list_tsv,
                                                                      builtin.list_first_position))
                                       .tables()));
}

// Whole words, beginnings of words, words without their vowels, single letters, keys with
// capitals, a long run of one vowel and a key that fits no word well: the cases where a walk that
// cuts branches could lose a match.
const char* const kTyped[] = {"nepal",    "nepa",     "mero",    "ma",     "a",
                              "k",        "tapE",     "namaste", "nmst",   "kaTmandu",
                              "saT",      "bidyalay", "xyz",     "ghr",    "Kusi",
                              "pani",     "bhat",     "sarkar",  "prasad", "aaaaaaaaaaaaaaaaaaa",
                              "rastriya", "c",        "EOms"};

// The typed keys above and random ones over the key alphabet, 1 to 16 letters.
std::vector<std::string> typed_keys() {
    std::vector<std::string> keys(std::begin(kTyped), std::end(kTyped));
    constexpr std::string_view kAlphabet = "aaaeeiioouEOAIUnmkgtdpbhrlsyjcfKGTDBJ0";
    // The seed is fixed and the standard defines the output of mt19937, so every run and platform
    // gets the same keys. Taking the remainder keeps that true; the library's distributions may
    // differ between platforms.
    std::mt19937 random(12);
    for (int i = 0; i < 40; ++i) {
        std::string k(1 + random() % 16, 'a');
        for (char& c : k)
            c = kAlphabet[random() % kAlphabet.size()];
        keys.push_back(k);
    }
    return keys;
}

// The walk leaves out parts of the key table that it judges too far away, and the reference scan
// looks at all of them. Equal results show that the pruning loses no match and changes no
// distance.
TEST(MatchIndex, WalkEqualsTheUnprunedScanOnTheBuiltInIndex) {
    const BuiltinWords builtin = embedded_builtin_words();
    for (const IndexTables& index : {builtin.starter, builtin.list}) {
        for (const std::string& q : typed_keys()) {
            const std::size_t n = q.size();
            const MatchResult fast = match_index(index, q, match_threshold(n));
            const MatchResult slow = reference::unpruned_scan(index, q, match_threshold(n));
            // Fatal, since the loop below reads both lists at the same index. It also means that
            // both must return their matches in the same order.
            ASSERT_EQ(fast.size(), slow.size()) << q;
            for (std::size_t i = 0; i < slow.size(); ++i) {
                ASSERT_EQ(fast[i].entry, slow[i].entry)
                    << q << ": lost " << index.word(slow[i].entry);
                // Compared exactly, not nearly: both must reach the same float, and two infinite
                // distances count as equal.
                EXPECT_EQ(fast[i].distance.full, slow[i].distance.full) << q;
                EXPECT_EQ(fast[i].distance.completion, slow[i].distance.completion) << q;
            }
        }
    }
}

// Each entry with its score written exactly (in hexadecimal) and its rank.
std::vector<std::string> listed(const std::vector<RankedEntry>& list) {
    std::vector<std::string> out;
    for (const RankedEntry& e : list) {
        // The rest of the array is zero, so an entry without a score prints as "-" and the text is
        // terminated.
        std::array<char, 64> score{'-'};
        // Hexadecimal output loses no bits, so two scores that differ in the last place give
        // different texts.
        if (e.score)
            std::snprintf(score.data(), score.size(), "%a", static_cast<double>(*e.score));
        out.push_back(e.text + (e.as_typed ? " as typed " : " ") + score.data() + " " +
                      std::to_string(e.rank));
    }
    return out;
}

// The starter index in front of the list index ranks exactly as one index built
// from all the records: with the built-in starter list and with a downloaded one
// of another length, which moves every list position.
TEST(BuiltinIndex, StarterInFrontOfTheListRanksAsOneIndex) {
    const BuiltinWords builtin = embedded_builtin_words();
    std::string downloaded(kStarterHeader);
    downloaded += "\r\n\r\nनमस्ते,1,namaste,namaskar,\r\nमेरो,2,mero,,\r\nझ्याप्प,1,jhyapp,,\r\n";
    for (const std::string& starter : {std::string(data::starter_words_csv), downloaded}) {
        WordStore store(builtin);
        // The built-in list is already in the store; only the other one has to be taken in as a
        // download. Its version is one above the built-in one, so that it counts as newer, and a
        // refusal ends the test before the wrong list is compared.
        if (starter != data::starter_words_csv) {
            ASSERT_TRUE(store.accept_downloaded_starter_list(builtin_words_version() + 1, starter));
        }
        const LayeredIndex& layered = store.builtin();
        const WordIndex whole =
            build_word_index(load_builtin_records(starter, data::word_list_tsv));
        const LayeredIndex one = single_index(whole.tables());
        // Counts each word once: all entries of the front index, plus those of the back index that
        // have no counterpart in front. The sum must equal the entries of the single index, where
        // the same words were merged.
        std::size_t words = layered.front.entry_count();
        for (std::uint32_t b = 0; b < layered.back.entry_count(); ++b)
            words += layered.front_of(b) == LayeredIndex::kNone;
        EXPECT_EQ(words, whole.entries.size()) << "one entry per distinct word";
        const std::string learned[] = {"मेरी", "झ्याप्प", "नेपाल"};
        for (const char* q : kTyped) {
            for (unsigned count : {5u, 9u}) {
                // The cast gives all four items one type; a bare nullptr beside string pointers
                // would keep the compiler from deducing the type of the list.
                for (const std::string* l : {static_cast<const std::string*>(nullptr), &learned[0],
                                             &learned[1], &learned[2]}) {
                    // With two indexes and with one, text, as-typed flag, score and rank must
                    // agree entry by entry, with and without a learned word.
                    EXPECT_EQ(listed(rank_suggestions(q, 0, "x", count, l, {&layered})),
                              listed(rank_suggestions(q, 0, "x", count, l, {&one})))
                        << q << " " << count;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vantoli
