// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/word_before.h"
#include "engine/virtual_keys.h"
#include "session/typing_session.h"
#include "suggest/before_table.h"
#include "suggest/learned_picks.h"
#include "suggest/reorder_by_before.h"
#include "suggest/word_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantoli {
namespace {

// Follows the effect of the preceding text from the bottom up. before_key sorts the end of the
// text into a kind and sometimes a word; find_before_context turns such text into a context of a
// table built from sample text; before_lift says how strongly that context favours a word.
// reorder_by_before then weighs the lift against the scores of a ranked list. The last tests go
// through a typing session with the built-in table, where the preceding text comes from the front
// end or from what the session committed.
TEST(WordBeforeTest, TheEndOfTheTextSaysWhatTheWordFollows) {
    struct Case {
        std::string_view text;
        BeforeKind kind;
        std::string_view word;
    };
    // Spaces, quotes and brackets are passed over, but a sentence mark or a line break makes a new
    // start even with spaces after it. A number in digits leaves the word empty, while a number
    // word such as दुई is given along with its kind.
    const Case cases[] = {
        {"", BeforeKind::Start, ""},
        {"   ", BeforeKind::Start, ""},
        {"घर ", BeforeKind::Word, "घर"},
        {"मेरो घरको", BeforeKind::Word, "घरको"},
        {"उनले भने \"", BeforeKind::Word, "भने"},
        {"\u0964 (घरमा) ", BeforeKind::Word, "घरमा"},
        {"नेपाल। ", BeforeKind::Start, ""},
        {"के छ? ", BeforeKind::Start, ""},
        {"घर\n", BeforeKind::Start, ""},
        {"घर\r\n  ", BeforeKind::Start, ""},
        {"२०८१ ", BeforeKind::Number, ""},
        {"in 12 ", BeforeKind::Number, ""},
        {"तर, ", BeforeKind::Clause, ""},
        {"hello ", BeforeKind::Unknown, ""},
        {"घर- ", BeforeKind::Unknown, ""},
        {"\xE0\xA4", BeforeKind::Unknown, ""},
        {"x\u093E", BeforeKind::Unknown, ""},
        {"उनका दुई ", BeforeKind::Number, "दुई"},
        {"घरभन्दा ", BeforeKind::Comparison, "घरभन्दा"},
    };
    for (const Case& c : cases) {
        const BeforeKey key = before_key(c.text);
        EXPECT_EQ(key.kind, c.kind) << c.text;
        EXPECT_EQ(key.word, c.word) << c.text;
    }
    // The ending is the last consonant with the signs that belong to it, so a short word such as
    // हुँ can be its own ending.
    EXPECT_EQ(word_ending("घरको"), "को");
    EXPECT_EQ(word_ending("गर्छन्"), "न्");
    EXPECT_EQ(word_ending("घर"), "र");
    EXPECT_EQ(word_ending("हुँ"), "हुँ");
}

// A small text where जना follows numbers and मा follows घर; the limits are
// made for its few words.
constexpr std::string_view kText =
    "२ जना आए। ३ जना गए। ५ जना बसे। दुई जना आए।\n"
    "घर मा बस। घर मा खाना। घर मा छ। घर मा जान मन छ।\n"
    "म घर गएँ। म आएँ। जान मन छ। जान मन छ।\n";
// In kText जना comes after a number four times, three times after digits and once after दुई, and
// मा comes four times after घर.
constexpr BeforeLimits kSmall{2, 10, true, 2, 0.1f, 8, 8};

TEST(BeforeTableTest, WordsThatFollowAContextOftenAreLiftedAndNoOtherIs) {
    const BeforeStorage storage = build_before_table(kText, kSmall);
    const BeforeTables tables = storage.tables();

    // The digit ४ is not in kText. It is found through its kind, which all numbers share, and so
    // there is no context for the word itself.
    const BeforeContext number = find_before_context(tables, "उनी ४ ");
    EXPECT_NE(number.kind, BeforeContext::kNone);
    EXPECT_EQ(number.word, BeforeContext::kNone);
    EXPECT_GT(before_lift(tables, number, "जना"), 1.0f);
    EXPECT_EQ(before_lift(tables, number, "जान"), 0.0f);
    // वटा is not in kText either, so this lift cannot come from counting; ordinary words that the
    // text lacks get 0, as the next line shows.
    EXPECT_GE(before_lift(tables, number, "वटा"), 2.0f) << "a counter, however rarely seen";
    EXPECT_EQ(before_lift(tables, number, "नभएको"), 0.0f) << "a word the text never uses";
    EXPECT_EQ(find_before_context(tables, "दुई ").kind, number.kind) << "a number word";

    const BeforeContext house = find_before_context(tables, "मेरो घर ");
    EXPECT_NE(house.word, BeforeContext::kNone);
    EXPECT_GT(before_lift(tables, house, "मा"), before_lift(tables, house, "म"));
    EXPECT_TRUE(find_before_context(tables, "hello ").empty());
    EXPECT_TRUE(find_before_context(tables, "अनौठो ").empty()) << "an ending the text never shows";
    EXPECT_EQ(before_lift(tables, {}, "जना"), 0.0f);

    // The table keeps what the limits allow: one follower a context.
    const BeforeStorage one = build_before_table(kText, {2, 10, true, 2, 0.1f, 1, 1});
    // The followers of context c lie from context_first[c] up to context_first[c + 1], so
    // context_first has one element more than there are contexts.
    for (std::size_t c = 0; c < one.context_hash.size(); ++c)
        EXPECT_LE(one.context_first[c + 1] - one.context_first[c], 1u);
    EXPECT_TRUE(build_before_table("", kSmall).context_hash.empty());
}

TEST(BeforeTableTest, ByDefaultOnlyKindsOfPlaceAreContexts) {
    std::string text;
    // Forty copies put मा after घर 160 times, so the missing context below is not a matter of too
    // few examples.
    for (int i = 0; i < 40; ++i)
        text += kText;
    const BeforeStorage storage = build_before_table(text);
    const BeforeTables tables = storage.tables();
    EXPECT_TRUE(find_before_context(tables, "मेरो घर ").empty()) << "no word, no ending";
    EXPECT_NE(find_before_context(tables, "४ ").kind, BeforeContext::kNone);
    EXPECT_NE(find_before_context(tables, "").kind, BeforeContext::kNone);
    EXPECT_GT(before_lift(tables, find_before_context(tables, "दुई "), "जना"), 1.0f);
    // kText has no comparison, so this lift does not come from its counts.
    EXPECT_GE(before_lift(tables, find_before_context(tables, "घरभन्दा "), "कम"), 2.0f)
        << "what a comparison is made with";
}

// Lower scores are better: the list below runs from 0.0 to 0.42.
RankedEntry word(std::string text, float score, std::uint32_t rank) {
    RankedEntry entry;
    entry.text = std::move(text);
    entry.score = score;
    entry.rank = rank;
    entry.source = EntrySource::Starter;
    return entry;
}

TEST(ReorderByBeforeTest, NearWordsMoveByTheirLiftAndTheListKeepsEveryEntry) {
    const BeforeStorage storage = build_before_table(kText, kSmall);
    const BeforeTables tables = storage.tables();
    // जना is 0.05 behind जान. Its lift is above 1, which at a weight of 0.1 is enough to pass it;
    // at the weight of 0.01 tried further down it is not.
    const WordBefore after_number{&tables, find_before_context(tables, "४ "), {0.1f, 0.1f, 0.0f}};
    RankedEntry as_typed;
    as_typed.text = "जन";
    as_typed.as_typed = true;
    const std::vector<RankedEntry> list{as_typed, word("जान", 0.0f, 600), word("जना", 0.05f, 663),
                                        word("जुन", 0.42f, 64)};

    std::vector<RankedEntry> moved = list;
    reorder_by_before(moved, nullptr, after_number);
    ASSERT_EQ(moved.size(), list.size());
    EXPECT_TRUE(moved[0].as_typed) << "the as-typed entry keeps its place";
    EXPECT_EQ(moved[1].text, "जना");
    // The mark belongs to the word that was lifted, not to the one that lost its place to it.
    EXPECT_TRUE(moved[1].moved_by_before);
    EXPECT_EQ(moved[2].text, "जान");
    EXPECT_FALSE(moved[2].moved_by_before);
    EXPECT_EQ(moved[3].text, "जुन") << "a word further behind stays where it was";

    WordBefore weak = after_number;
    weak.rule.weight = 0.01f;
    std::vector<RankedEntry> kept = list;
    reorder_by_before(kept, nullptr, weak);
    EXPECT_EQ(kept[1].text, "जान") << "too little lift for the score between them";
    WordBefore floored = after_number;
    floored.rule.floor = 3.0f;
    kept = list;
    reorder_by_before(kept, nullptr, floored);
    EXPECT_EQ(kept[1].text, "जान") << "a lift below the floor counts for nothing";

    const std::string learned = "जान";
    std::vector<RankedEntry> with_pick = list;
    reorder_by_before(with_pick, &learned, after_number);
    EXPECT_EQ(with_pick[1].text, "जान") << "a learned pick stays first";

    // Three ways to have no effect: no table at all, a table with an empty context, and a real
    // context with the default rule.
    for (const WordBefore& none : {WordBefore{}, WordBefore{&tables, {}, {}},
                                   WordBefore{&tables, find_before_context(tables, "घर "), {}}}) {
        std::vector<RankedEntry> same = list;
        reorder_by_before(same, nullptr, none);
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(same[i].text, list[i].text);
            EXPECT_FALSE(same[i].moved_by_before);
        }
    }
}

std::uint16_t key_for(char c) {
    return us_key_for(static_cast<unsigned char>(c))->virtual_key;
}

std::string first_word(const TypingSession& session) {
    const auto& candidates = session.engine().candidates();
    // The as-typed entry is passed over because it keeps its place whatever comes before. A list
    // without any other entry gives an empty string.
    const auto it = std::find_if(candidates.begin(), candidates.end(),
                                 [](const Candidate& c) { return !c.as_typed; });
    return it == candidates.end() ? std::string() : it->text;
}

// The built-in table, through the session as a front end drives it.
class SessionBeforeTest : public testing::Test {
  protected:
    void SetUp() override { session_.apply_settings(TypingSettings{}); }
    void type(std::string_view keys) {
        for (char c : keys)
            session_.key({key_for(c)});
    }
    // Types `letters` and gives the first word of the list, then drops the word.
    std::string first_for(std::string_view letters) {
        type(letters);
        std::string first = first_word(session_);
        // The word is dropped and not committed, so it does not become the word before the next
        // one, and the same question can be asked again in the same context.
        session_.drop_pending();
        return first;
    }

    WordStore words_;
    TypingSession session_{words_};
};

TEST_F(SessionBeforeTest, TheTextBeforeOrTheLastCommittedWordReordersTiedWords) {
    EXPECT_EQ(first_for("jana"), "जान") << "nothing before";
    EXPECT_EQ(first_for("bata"), "बाट");

    session_.set_text_before("उनका ४ ");
    EXPECT_EQ(first_for("jana"), "जना");
    EXPECT_EQ(first_for("bata"), "वटा");

    // Without text from the front end: what the session committed itself.
    session_.forget_text_before();
    EXPECT_EQ(first_for("jana"), "जान");
    // The session commits this number itself and has to remember it as the preceding text, since
    // the front end gives none.
    type("4 ");
    EXPECT_EQ(first_for("jana"), "जना");

    session_.forget_text_before();
    EXPECT_EQ(first_for("jana"), "जान") << "a focus change, a click or a caret move forgets";
    type("4 ");
    session_.key({vk::kShift, kModShift});
    // A key is first offered to the session and then reported as passed on to the program. The
    // report is what makes the session forget after an arrow key, so Shift must be told apart from
    // it.
    session_.key_passed({vk::kShift, kModShift});
    EXPECT_EQ(first_for("jana"), "जना") << "Shift alone neither types nor moves the caret";
    type("4 ");
    session_.key_passed({vk::kLeft});
    EXPECT_EQ(first_for("jana"), "जान") << "an arrow the program moved the caret with";
    type("4 ");
    // Two switches bring Nepali back, so the changed order below comes from the forgotten number
    // and not from the language.
    session_.switch_language();
    session_.switch_language();
    EXPECT_EQ(first_for("jana"), "जान") << "what is typed in English is not followed";
}

TEST_F(SessionBeforeTest, ALearnedPickStaysFirst) {
    // The pick goes straight into the store, without a file. The number before would otherwise put
    // जना first, so this shows that a learned pick outweighs the context.
    words_.replace_learned_picks(load_learned_picks("jana\tजान\n"));
    session_.set_text_before("४ ");
    EXPECT_EQ(first_for("jana"), "जान");
}

}  // namespace
}  // namespace vantoli
