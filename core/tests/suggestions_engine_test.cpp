// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/embedded_data.h"
#include "engine/composition_engine.h"
#include "engine/virtual_keys.h"
#include "suggest/learned_picks.h"
#include "suggest/word_sources.h"
#include "suggest/word_store.h"
#include "text/lines.h"

#include <gtest/gtest.h>

namespace vantoli {
namespace {

// Makes the key press for a character typed without Shift. The expectation does not end the
// function, which has to return a key in any case, so the lookup is tested again before its result
// is used.
KeyInput letter(char c) {
    const std::optional<UsKey> us = us_key_for(static_cast<unsigned char>(c));
    EXPECT_TRUE(us && !us->shift) << c;
    KeyInput k;
    if (us)
        k.virtual_key = us->virtual_key;
    return k;
}

// For keys given by their code, such as arrows, Space and Escape. Digits also work as characters,
// because the virtual key codes of the top row equal the ASCII digits.
KeyInput key(std::uint16_t vk_code) {
    KeyInput k;
    k.virtual_key = vk_code;
    return k;
}

// An engine with suggestions on over the built-in word data, with nothing
// learned and no words of the user.
class SuggestionsTest : public testing::Test {
  protected:
    void SetUp() override { engine_.apply_settings(TypingSettings{}); }

    // Sends one key press for each character and ignores the outcomes. Characters that need Shift
    // fail in letter().
    void type(std::string_view text) {
        for (char c : text)
            engine_.handle_key(letter(c));
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Candidate& c : engine_.candidates())
            out.push_back(c.text);
        return out;
    }

    // Must stand before engine_, which is constructed from it. Members are created in the order of
    // declaration and destroyed in reverse, so the store exists for the engine's whole life.
    WordStore words_;
    CompositionEngine engine_{words_};
};

TEST_F(SuggestionsTest, UpAndDownWrapAround) {
    type("mero");
    const std::size_t count = engine_.candidates().size();
    // With three or more entries, the last, first and second are different, so the steps below
    // cannot pass by landing on the same entry.
    ASSERT_GE(count, 3u);
    // The first entry is selected after typing, so Up goes to the last one, Down from there to the
    // first, and Down again to the second.
    EXPECT_EQ(engine_.handle_key(key(vk::kUp)),
              EngineOutcome::update(engine_.candidates()[count - 1].text));
    EXPECT_EQ(engine_.selected(), count - 1);
    EXPECT_EQ(engine_.handle_key(key(vk::kDown)),
              EngineOutcome::update(engine_.candidates()[0].text));
    EXPECT_EQ(engine_.handle_key(key(vk::kDown)),
              EngineOutcome::update(engine_.candidates()[1].text));
}

TEST_F(SuggestionsTest, DigitKeysCommitAnEntryWhenThereIsOne) {
    type("mero");
    ASSERT_GE(engine_.candidates().size(), 3u);
    // Copied before the key is handled, because the commit can change the list of candidates.
    const std::string third = engine_.candidates()[2].text;
    EXPECT_EQ(engine_.handle_key(key('3')), EngineOutcome::commit(third, true));
    // The pick pairs the typed letters with the chosen word. It waits in the engine and is not yet
    // in the store.
    EXPECT_EQ(engine_.pending_pick(), (CompositionEngine::PendingPick{"mero", third}));

    engine_.apply_settings(TypingSettings{.suggestion_count = 3});
    type("mero");
    // Nine must have no entry here, or the key would commit instead of being typed.
    ASSERT_LE(engine_.candidates().size(), 3u);
    EXPECT_EQ(engine_.handle_key(key(vk::kNumpad0 + 9)).kind, EngineOutcome::Kind::Update)
        << "9 with at most three entries is typed as a digit";
    EXPECT_EQ(engine_.keys(), "mero9");
    EXPECT_EQ(engine_.candidates().size(), 1u) << "not a plain word any more: as typed only";
    EXPECT_EQ(engine_.handle_key(key(vk::kDown)).eaten, false) << "Down now ends the word";
}

TEST_F(SuggestionsTest, EscapeCommitsWhatWasTypedAndLearnsNothing) {
    type("mero");
    // Moves the selection away from the first entry, so Escape has to go back to the typed text
    // and cannot just commit what is selected.
    engine_.handle_key(key(vk::kDown));
    EXPECT_EQ(engine_.handle_key(key(vk::kEscape)), EngineOutcome::commit("मेरो", true));
    EXPECT_FALSE(engine_.pending_pick());
}

TEST_F(SuggestionsTest, SpaceAsTypedKeepsTheSelectionOnTheAsTypedEntry) {
    engine_.apply_settings(TypingSettings{.space_as_typed = true});
    type("nepal");
    const std::vector<Candidate>& list = engine_.candidates();
    // At least two entries, so that the as-typed one is not selected merely for want of another.
    ASSERT_GE(list.size(), 2u);
    EXPECT_TRUE(list[engine_.selected()].as_typed);
    EXPECT_EQ(engine_.handle_key(key(vk::kSpace)),
              EngineOutcome::commit(list[engine_.selected()].text + " ", true));
}

TEST_F(SuggestionsTest, LearningOffNeitherUsesNorRecordsPicks) {
    // The stored pick would put मेरी first if it were used. With learning off it stays in the
    // store but has no effect on the order.
    words_.replace_learned_picks({{"mero", "मेरी"}});
    engine_.apply_settings(TypingSettings{.learn = false});
    type("mero");
    EXPECT_NE(engine_.candidates()[0].text, "मेरी");
    // Chooses an entry and commits it, which leaves no pending pick while learning is off.
    engine_.handle_key(key(vk::kDown));
    engine_.handle_key(key(vk::kSpace));
    EXPECT_FALSE(engine_.pending_pick());
}

TEST_F(SuggestionsTest, UserWordsAreSuggested) {
    // The line has the form of the user's word list: the word, a space and its spelling. The index
    // is replaced before typing starts.
    words_.replace_user_index(build_word_index(load_my_words_records("भान्जा bhanja\n")));
    type("bhanja");
    const std::vector<std::string> list = texts();
    EXPECT_NE(std::find(list.begin(), list.end(), "भान्जा"), list.end());
}

// Every starter word, typed by its own spelling, is among the first three entries.
TEST_F(SuggestionsTest, EveryStarterWordIsFoundByItsSpelling) {
    int rows = 0;
    for (std::string_view line : split_lines(data::starter_words_csv)) {
        const std::optional<StarterRow> row = parse_starter_row(line);
        // Lines that do not hold a word are skipped and not counted.
        if (!row)
            continue;
        ++rows;
        // The engine is shared by all rows, so what the previous word left is removed first.
        // Otherwise the letters would add up.
        engine_.clear();
        type(row->spelling);
        const std::vector<std::string> list = texts();
        const auto at = std::find(list.begin(), list.end(), row->nepali);
        // The end is tested first, since a position makes sense only for a word that was found.
        EXPECT_TRUE(at != list.end() && at - list.begin() < 3)
            << row->nepali << " typed as " << row->spelling;
    }
    // Without this count the test would pass if the list were empty or no line could be parsed.
    EXPECT_GT(rows, 600);
}

}  // namespace
}  // namespace vantoli
