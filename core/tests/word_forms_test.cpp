// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/word_forms.h"
#include "suggest/rank_suggestions.h"
#include "suggest/verb_endings.h"
#include "suggest/word_endings.h"
#include "suggest/word_index.h"
#include "support/tiered_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vantoli {
namespace {

using testing_support::tiered_index;

// The two parts of a ranked entry that these tests compare; score and rank are dropped, so a
// change of costs fails a test only when it changes the order or the source. The defaulted
// operator== is what EXPECT_EQ, std::count and std::find use.
struct Listed {
    std::string text;
    EntrySource source;
    bool operator==(const Listed&) const = default;
};

// Ranks the letters over one index with word forms turned on (the last argument) and room for 9
// entries. The as-typed entry is taken out of the result, so a test about its place has to call
// rank_suggestions itself.
std::vector<Listed> list_of(std::string_view letters, const WordIndex& index,
                            const std::string* learned = nullptr, std::string as_typed = "typed") {
    // The ranker is given a pointer to this, so it has to be a named object that lives through the
    // call.
    const LayeredIndex layered = single_index(index.tables());
    std::vector<Listed> out;
    for (const RankedEntry& e :
         rank_suggestions(letters, 0, std::move(as_typed), 9, learned, {&layered}, true)) {
        if (!e.as_typed)
            out.push_back({e.text, e.source});
    }
    return out;
}

TEST(WordForms, JoinsAsNepaliWritesIt) {
    const struct {
        const char* stem;
        const char* ending;
        const char* word;
    } cases[] = {
        {"बैंक", "ले", "बैंकले"},       {"किताब", "हरूमा", "किताबहरूमा"},
        {"रुपैयाँ", "को", "रुपैयाँको"}, {"भगवान्", "को", "भगवानको"},  // the stem's virama goes
        {"घर", "मै", "घरमै"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(join_ending(c.stem, c.ending), std::optional<std::string>(c.word)) << c.word;
    // An ending needs a stem: an empty stem gives no word, and so does a lone virama, since
    // dropping it leaves nothing to join to.
    EXPECT_EQ(join_ending("", "को"), std::nullopt);
    EXPECT_EQ(join_ending("\u094D", "को"), std::nullopt);
}

// Checks the order of the endings table and the cost made from it together: uses may not rise from
// one ending to the next, and the cost may not fall. A new ending must therefore be put in at the
// place its count of uses gives it.
TEST(WordForms, RarerEndingsCostMore) {
    const std::span<const WordEnding> endings = word_endings();
    // With fewer than two endings the loop below would compare nothing and pass.
    ASSERT_GE(endings.size(), 2u);
    for (std::size_t i = 1; i < endings.size(); ++i) {
        EXPECT_GE(endings[i - 1].uses, endings[i].uses) << endings[i].text;
        EXPECT_LE(ending_cost(endings[i - 1]), ending_cost(endings[i])) << endings[i].text;
    }
    // Every form comes after a direct match of its stem's tier as close as it.
    EXPECT_GT(ending_cost(endings.front()), 0.3f);
}

TEST(WordForms, ComposesStemAndTypedEnding) {
    const WordIndex index = tiered_index({{"बैंक", 2}, {"किताब", 3}, {"घर", 1}});
    // The whole list is compared here: the stem बैंक alone is not offered for "bankle", just the
    // form. The checks after it look at the first entry and allow others behind it.
    EXPECT_EQ(list_of("bankle", index), (std::vector<Listed>{{"बैंकले", EntrySource::Form}}));
    EXPECT_EQ(list_of("kitaabharuma", index).front(), (Listed{"किताबहरूमा", EntrySource::Form}));
    // Each casual spelling of an ending.
    EXPECT_EQ(list_of("gharmaa", index).front(), (Listed{"घरमा", EntrySource::Form}));
    EXPECT_EQ(list_of("gharlaai", index).front(), (Listed{"घरलाई", EntrySource::Form}));
    EXPECT_EQ(list_of("gharharuu", index).front(), (Listed{"घरहरू", EntrySource::Form}));
}

// घरमा can be reached twice, as a word of the index and as घर + मा. The two must fall together
// into one entry that keeps the source List, and no other form may be listed for "gharma".
TEST(WordForms, AFormTheListHoldsIsOneEntry) {
    const WordIndex index = tiered_index({{"घर", 1}, {"घरमा", 4}});
    const std::vector<Listed> list = list_of("gharma", index);
    EXPECT_EQ(std::count(list.begin(), list.end(), Listed{"घरमा", EntrySource::List}), 1);
    EXPECT_EQ(std::count_if(list.begin(), list.end(),
                            [](const Listed& l) { return l.source == EntrySource::Form; }),
              0);
}

TEST(WordForms, AGoodStemLiftsAHeldFormAboveAnotherWord) {
    // The list holds बैंकले in its last tier, behind बाक्लो; its stem is a
    // first-tier word, so the composed score puts it first, as the list's entry.
    const WordIndex index = tiered_index({{"बैंक", 1}, {"बाक्लो", 2}, {"बैंकले", 4}});
    const std::vector<Listed> list = list_of("bankle", index);
    // Stops the test on an empty list, where list[0] would be undefined behaviour.
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0], (Listed{"बैंकले", EntrySource::List}));
    // The composed form lends its score to the held word; it must not also stay behind as a second
    // entry with the same text.
    EXPECT_EQ(
        std::count_if(list.begin(), list.end(), [](const Listed& l) { return l.text == "बैंकले"; }),
        1);
}

TEST(WordForms, ABetterDirectMatchStaysFirst) {
    // "karma" is कर्मा as typed, and also कर + मा; the word typed comes first
    // even from the last tier.
    const WordIndex index = tiered_index({{"कर", 1}, {"कर्मा", 4}});
    const std::vector<Listed> list = list_of("karma", index);
    // Both list[0] and the search from begin() + 1 need these entries to exist.
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0], (Listed{"कर्मा", EntrySource::List}));
    // The composed करमा loses the first place but is still offered further down.
    EXPECT_NE(std::find(list.begin() + 1, list.end(), Listed{"करमा", EntrySource::Form}),
              list.end());
}

TEST(WordForms, AConsonantTypedTwiceAtTheJoinIsTheEnding) {
    // "kramma" folds into क्रम's key, but people type the geminate of क्रम + मा
    // so; where the letters spell a word as they stand, that word stays first.
    const WordIndex index = tiered_index(
        {{"क्रम", 2}, {"नेपाल", 1}, {"अस्पताल", 2}, {"अस्पतालले", 4}, {"दिक्क", 3}, {"डिक", 2}});
    // The third row expects List because अस्पतालले is itself in the index, in tier 4, and is
    // lifted by its tier 2 stem. In the last row the letters could also be split as डिक + का, yet
    // the held दिक्क wins.
    const struct {
        const char* letters;
        const char* as_typed;
        Listed first;
    } cases[] = {
        {"kramma", "क्रम्म", {"क्रममा", EntrySource::Form}},
        {"nepalle", "नेपल्ले", {"नेपालले", EntrySource::Form}},
        {"aspatalle", "अस्पतल्ले", {"अस्पतालले", EntrySource::List}},
        {"dikka", "दिक्क", {"दिक्क", EntrySource::List}},
    };
    for (const auto& c : cases) {
        // Each row passes its own as-typed text, since the rule depends on it. For "dikka" that
        // text equals a held word, and the entry must come back without the as_typed flag, or
        // list_of would drop it.
        const std::vector<Listed> list = list_of(c.letters, index, nullptr, c.as_typed);
        ASSERT_FALSE(list.empty()) << c.letters;
        EXPECT_EQ(list.front(), c.first) << c.letters;
    }
}

TEST(WordForms, AFormWhoseStemIsSpeltPutsTheTypedEntryLast) {
    // A form matches as well as its stem does: its ending's cost does not keep
    // the as-typed entry in front. A stem reached only through other letters
    // (महको for "mahaku") leaves the typed entry first.
    const WordIndex index = tiered_index({{"किताब", 4}, {"रेल", 4}, {"महको", 2}});
    const struct {
        const char* letters;
        const char* first;  // null: the as-typed entry
    } cases[] = {
        {"kitabharuma", "किताबहरूमा"},
        {"relaharule", "रेलहरूले"},
        {"mahakumaa", nullptr},
    };
    // The ranker is called directly because list_of removes the as-typed entry, and the place of
    // that entry is what is tested.
    const LayeredIndex layered = single_index(index.tables());
    for (const auto& c : cases) {
        const std::vector<RankedEntry> list =
            rank_suggestions(c.letters, 0, "typed", 9, nullptr, {&layered}, true);
        ASSERT_FALSE(list.empty()) << c.letters;
        EXPECT_EQ(list.front().as_typed, c.first == nullptr) << c.letters;
        // A null first has been checked in full by the flag above; comparing a std::string with a
        // null pointer would be undefined behaviour.
        if (c.first != nullptr) {
            EXPECT_EQ(list.front().text, c.first) << c.letters;
        }
    }
}

// बैंकले arrives from two sides, as the learned pick and as बैंक + ले. The learned one takes the
// first place and gives the entry its source, and the composed one must not be listed again.
TEST(WordForms, ALearnedFormComesFirstOnce) {
    const WordIndex index = tiered_index({{"बैंक", 2}, {"बाक्लो", 2}});
    const std::string learned = "बैंकले";
    const std::vector<Listed> list = list_of("bankle", index, &learned);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0], (Listed{"बैंकले", EntrySource::Learned}));
    EXPECT_EQ(
        std::count_if(list.begin(), list.end(), [](const Listed& l) { return l.text == "बैंकले"; }),
        1);
}

// Two separate limits. The first loop leaves out the last argument of rank_suggestions, whose
// default makes no forms. The second turns forms on through list_of, but "mko" could only be म +
// को, and a stem of one letter takes no ending.
TEST(WordForms, NoFormsWhenTurnedOffOrTheStemIsOneLetter) {
    const WordIndex index = tiered_index({{"बैंक", 2}, {"म", 1}});
    const LayeredIndex layered = single_index(index.tables());
    for (const RankedEntry& e : rank_suggestions("bankle", 0, "typed", 9, nullptr, {&layered}))
        EXPECT_NE(e.source, EntrySource::Form) << e.text;
    for (const Listed& l : list_of("mko", index))
        EXPECT_NE(l.source, EntrySource::Form) << l.text;
}

// Finds an ending by its text and the root it belongs to, so that each row of the test below runs
// on the table's own entry. The returned reference points into that table, not into the local
// span.
const VerbEnding& verb_ending(std::string_view text, VerbRoot root) {
    const std::span<const VerbEnding> endings = verb_endings();
    const auto at = std::find_if(endings.begin(), endings.end(), [&](const VerbEnding& e) {
        return e.ending.text == text && e.root == root;
    });
    // EXPECT and not ASSERT, as a fatal check cannot be used in a function that returns a value.
    // The test is marked as failed and goes on with the first ending, so that the iterator past
    // the end is not read.
    EXPECT_NE(at, endings.end()) << text;
    return at == endings.end() ? endings.front() : *at;
}

// A consonant root loses ्नु and an Aau root loses उनु before the ending is added: गर्नु gives गर,
// then गर्छ; बनाउनु gives बना, then बनाउँछ. No form results when the infinitive is of the other
// root, when the word is no infinitive (घर), or when no root is left in front, as with ्नु and
// ाउनु alone.
TEST(VerbForms, JoinsRootAndEndingAsNepaliWritesThem) {
    const struct {
        const char* infinitive;
        const char* ending;
        VerbRoot root;
        const char* word;  // none: the word is not an infinitive of that root
    } cases[] = {
        {"गर्नु", "्छ", VerbRoot::Consonant, "गर्छ"},
        {"गर्नु", "ेको", VerbRoot::Consonant, "गरेको"},
        {"गर्नु", "िएको", VerbRoot::Consonant, "गरिएको"},
        {"गर्नु", "्नुभयो", VerbRoot::Consonant, "गर्नुभयो"},
        {"बनाउनु", "उँछ", VerbRoot::Aau, "बनाउँछ"},
        {"बनाउनु", "एको", VerbRoot::Aau, "बनाएको"},
        {"पाउनु", "यो", VerbRoot::Aau, "पायो"},
        {"बनाउनु", "्छ", VerbRoot::Consonant, nullptr},
        {"गर्नु", "एको", VerbRoot::Aau, nullptr},
        {"घर", "्छ", VerbRoot::Consonant, nullptr},
        {"्नु", "्छ", VerbRoot::Consonant, nullptr},
        {"ाउनु", "एको", VerbRoot::Aau, nullptr},
    };
    for (const auto& c : cases) {
        // The null case is split off first because building a std::string from a null pointer is
        // undefined behaviour.
        const std::optional<std::string> want =
            c.word == nullptr ? std::nullopt : std::optional<std::string>(c.word);
        EXPECT_EQ(verb_form(c.infinitive, verb_ending(c.ending, c.root)), want)
            << c.infinitive << " " << c.ending;
    }
}

TEST(VerbForms, ComposesTheVerbOfATypedRootAndEnding) {
    // घर is in the index for the last check of this test, where "gharchha" must not treat a noun
    // as a verb. The nouns and verbs share one index, so each lookup also competes with the other
    // words.
    const WordIndex index =
        tiered_index({{"गर्नु", 1}, {"बनाउनु", 2}, {"समात्नु", 3}, {"घर", 1}, {"गरेर", 2}});
    // Several spellings lead to one form: "garchha" and "garcha" to गर्छ, "banayeko" and "banaeko"
    // to बनाएको, and "banauchha" reaches बनाउँछ without the n.
    const struct {
        const char* letters;
        const char* form;
    } cases[] = {
        {"garchha", "गर्छ"},           {"garcha", "गर्छ"},       {"garchhan", "गर्छन्"},
        {"gareko", "गरेको"},           {"gareka", "गरेका"},      {"gardai", "गर्दै"},
        {"garnechha", "गर्नेछ"},        {"gariyeko", "गरिएको"},  {"garnubhayo", "गर्नुभयो"},
        {"samatdaina", "समात्दैन"},     {"banaunchha", "बनाउँछ"}, {"banauchha", "बनाउँछ"},
        {"banayeko", "बनाएको"},       {"banaeko", "बनाएको"},   {"banaudai", "बनाउँदै"},
        {"banaunubhayo", "बनाउनुभयो"},
    };
    for (const auto& c : cases) {
        const std::vector<Listed> list = list_of(c.letters, index);
        // The form may stand anywhere in the list; its rank is not part of this check.
        EXPECT_NE(std::find(list.begin(), list.end(), Listed{c.form, EntrySource::Form}),
                  list.end())
            << c.letters;
    }
    // A form the data holds is its one entry, lifted by its verb; and nothing
    // but an infinitive takes verb endings.
    const WordIndex held = tiered_index({{"गर्नु", 1}, {"गरेर", 4}, {"घर", 1}, {"गरेरै", 3}});
    const std::vector<Listed> garera = list_of("garera", held);
    EXPECT_EQ(std::count_if(garera.begin(), garera.end(),
                            [](const Listed& l) { return l.text == "गरेर"; }),
              1);
    ASSERT_FALSE(garera.empty());
    // गरेर is in tier 4 and गरेरै in tier 3, so tier alone would not put गरेर ahead. Its verb
    // गर्नु is in tier 1 and lifts it, while the source stays List.
    EXPECT_EQ(garera.front(), (Listed{"गरेर", EntrySource::List}));
    for (const Listed& l : list_of("gharchha", index))
        EXPECT_NE(l.text, "घर्छ") << l.text;
}

}  // namespace
}  // namespace vantoli
