// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/word_sources.h"
#include "suggest/learned_picks.h"
#include "suggest/word_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantoli {
namespace {

using Strings = std::vector<std::string>;

// Quotes around a field are removed, and an empty field of other spellings gives an empty list,
// not a list with one empty spelling.
TEST(StarterRow, ParsesFieldsWithQuotes) {
    const std::optional<StarterRow> row = parse_starter_row("\"नमस्ते\",1,namaste,,");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nepali, "नमस्ते");
    EXPECT_EQ(row->common, 1u);
    EXPECT_EQ(row->spelling, "namaste");
    EXPECT_TRUE(row->also_typed_as.empty());

    // Spaces around a field are trimmed, and other spellings are split at runs of spaces. Inside
    // quotes a doubled quote stands for one and a comma does not end the field, so this row still
    // has five fields.
    const std::optional<StarterRow> full =
        parse_starter_row(" तपाईं , 2 ,tapai, tapain  tapaai ,\"also \"\"spelt\"\", x\"");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->common, 2u);
    EXPECT_EQ(full->also_typed_as, (Strings{"tapain", "tapaai"}));
    EXPECT_EQ(full->notes, "also \"spelt\", x");
}

// Each row breaks one rule, so a failure names the rule that was loosened. A row needs exactly
// five fields, a Devanagari word, a common value of a single digit below 4, and spellings in small
// letters.
TEST(StarterRow, Rejections) {
    const char* bad[] = {
        "नमस्ते,1,namaste",     // three fields
        "नमस्ते,1,namaste,,,",  // six fields
        "नमस्ते,01,namaste,,",  // common must be one digit
        "नमस्ते,4,namaste,,",
        "नमस्ते,1,Namaste,,",  // capitals
        "नमस्ते,1,namaste,tapain Tapaai,",
        "नमस्ते,1,,,",            // empty spelling
        ",1,namaste,,",         // empty word
        "namaste,1,namaste,,",  // word outside Devanagari
        "नमस्ते!,1,namaste,,",
    };
    for (const char* line : bad)
        EXPECT_FALSE(parse_starter_row(line)) << line;
}

// A starter list is taken whole or not at all. The header must be the very first bytes and match
// exactly, blank lines are passed over, and a header without rows is still a valid list.
TEST(StarterList, WholeListCheck) {
    const std::string header = "nepali,common,spelling,also_typed_as,notes\r\n";
    const std::string row1 = "नमस्ते,1,namaste,namaskar,\r\n";
    const std::string row2 = "घर,1,ghar,,\r\n";
    EXPECT_TRUE(check_starter_list(header + row1 + "\r\n  \r\n" + row2));
    EXPECT_TRUE(check_starter_list(header));
    EXPECT_FALSE(check_starter_list(""));
    EXPECT_FALSE(check_starter_list("\xEF\xBB\xBF" + header + row1)) << "byte-order mark";
    EXPECT_FALSE(check_starter_list("Nepali,common,spelling,also_typed_as,notes\n" + row1));
    EXPECT_FALSE(check_starter_list("nepali,common,spelling,also_typed_as\n" + row1));
    EXPECT_FALSE(check_starter_list(header + row1 + row2 + row1)) << "a word twice";
    // One bad row refuses the whole list here, while load_builtin_records skips such a row and
    // goes on.
    EXPECT_FALSE(check_starter_list(header + row1 + "घर,5,ghar,,\n"));
}

// A tier that cannot be read falls back to 3 and does not cost the line its word. 4294967295 is
// the largest 32-bit value and is kept; one more does not wrap round to 0 but gives 3. Spellings
// are split at commas and trimmed, empty ones are dropped, and a fourth field is ignored.
TEST(ListLine, Grammar) {
    struct Case {
        const char* line;
        std::optional<std::uint32_t> tier;  // none: no record
        Strings spellings;
    };
    const Case cases[] = {
        {"शब्द", 3, {}},
        {"शब्द\t+2", 2, {}},
        {"शब्द\tx", 3, {}},
        {"शब्द\t", 3, {}},
        {"शब्द\t+", 3, {}},
        {"शब्द\t4294967296", 3, {}},
        {"शब्द\t4294967295", 4294967295u, {}},
        {"शब्द\t2\t ab, ,cd ,\tzz", 2, {"ab", "cd"}},
        {"  # comment", std::nullopt, {}},
        {"   ", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const std::optional<WordRecord> r = parse_list_line(c.line, 7);
        // Fatal, because the lines below read both the record and the expected tier.
        ASSERT_EQ(r.has_value(), c.tier.has_value()) << c.line;
        if (!r)
            continue;
        EXPECT_EQ(r->word, "शब्द");
        EXPECT_EQ(r->tier, *c.tier) << c.line;
        EXPECT_EQ(r->also_typed_as, c.spellings) << c.line;
        EXPECT_EQ(r->position, 7u);
        // Spellings on a list line go to also_typed_as; the main spelling stays unset, unlike in a
        // starter row.
        EXPECT_FALSE(r->spelling);
    }
}

TEST(MyWords, LinesToRecords) {
    EXPECT_EQ(my_words_to_list_line("namaste नमस्ते"), std::nullopt);
    // The result is a line in the word list's own form, with tier 1. Spellings with other signs
    // are left out one by one, and the line is dropped only when none remains. Capitals are
    // accepted here, though a starter row refuses them.
    EXPECT_EQ(my_words_to_list_line("नमस्ते namaste nam4ste Namaskar"), "नमस्ते\t1\tnamaste,Namaskar");
    EXPECT_EQ(my_words_to_list_line("#नमस्ते namaste"), std::nullopt);
    EXPECT_EQ(my_words_to_list_line("   "), std::nullopt);
    EXPECT_EQ(my_words_to_list_line("घर"), std::nullopt) << "no spelling to type it by";
    EXPECT_EQ(my_words_to_list_line("café cafe"), std::nullopt);
    EXPECT_EQ(my_words_to_list_line("श्रेया श्रेय"), std::nullopt);
    // The zero-width joiner is part of how the word is written and is kept.
    EXPECT_EQ(my_words_to_list_line("श्रे\u200dया shreya"), "श्रे\u200dया\t1\tshreya");

    const std::vector<WordRecord> records =
        load_my_words_records("# mine\r\nनमस्ते namaste\r\nskip this\nघर ghar\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].word, "नमस्ते");
    EXPECT_EQ(records[0].also_typed_as, Strings{"namaste"});
    EXPECT_EQ(records[1].word, "घर");
    // The dropped lines use up no position: घर is on the fourth line but is the second kept, so
    // its position is 1.
    EXPECT_EQ(records[1].rank(), 1u) << "tier 1, position = place among kept lines";
}

// Starter rows come first and the two records of घर are both returned; merging them is left to
// build_word_index.
TEST(BuiltinRecords, StarterRowsFirstThenTheListWithPositions) {
    const std::string starter =
        "nepali,common,spelling,also_typed_as,notes\r\nघर,2,ghar,,\r\nbad row\r\n\r\nम,1,ma,,\r\n";
    const std::string list = "# header\r\nघर\t3\r\nपानी\t4\r\n";
    const std::vector<WordRecord> r = load_builtin_records(starter, list);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].word, "घर");
    // Positions are line numbers counted from 1, with the header, bad rows and blank lines
    // included. That is why घर has 2 and म, after a bad and a blank line, has 5.
    EXPECT_EQ(r[0].position, 2u);
    EXPECT_EQ(r[0].rank(), 100002u);
    EXPECT_EQ(r[0].spelling, "ghar");
    EXPECT_EQ(r[1].word, "म");
    EXPECT_EQ(r[1].position, 5u);
    // Five starter lines, so the list's line index i has position 6 + i.
    EXPECT_EQ(r[2].position, 7u);
    EXPECT_EQ(r[3].position, 8u);
    EXPECT_EQ(r[3].rank(), 300008u);
    EXPECT_EQ((WordRecord{"x", 0, 5, {}, {}}.rank()), 5u) << "tier 0 counts as 1";
}

// Skipped are lines without a TAB, with an empty key or with an empty word. A CR before the LF
// belongs to the line end and not to the word, so the second nmst gives नमस्कार and replaces the
// first.
TEST(LearnedPicksFile, LaterLinesWinAndBadLinesAreSkipped) {
    const LearnedPicks picks =
        load_learned_picks("nmst\tनमस्ते\nabc\t\n\tx\nnoTab\nnmst\tनमस्कार\r\nk\t a b \n");
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks.at("nmst"), "नमस्कार");
    EXPECT_EQ(picks.at("k"), " a b ") << "key and word are not trimmed";
}

// A huge or broken line is passed over when read, and an import keeps only
// the lines that reading takes.
TEST(LearnedPicksFile, OnlyLearnablePicksAreReadOrKept) {
    // The limit itself is still allowed and one byte more is not; both the key and the word are
    // tested at that edge.
    const std::string longest(kMaxLearnedBytes, 'a');
    const std::string too_long(kMaxLearnedBytes + 1, 'a');
    const std::string text = "nmst\tनमस्ते\r\n" + longest + "\tx\n" + too_long + "\tx\nk\t" +
                             too_long + "\nk-y\tx\nनम\tx\n\x01junk\n\tx\nab\t\nk\t" + longest;
    const LearnedPicks picks = load_learned_picks(text);
    // Kept are nmst, the longest key, and k from the last line, which has no line end. Also passed
    // over are keys with a hyphen or with Devanagari letters.
    EXPECT_EQ(picks.size(), 3u);
    EXPECT_EQ(picks.at(longest), "x");
    EXPECT_EQ(picks.at("k"), longest);
    // The kept lines are written with LF alone, and the last one gets a line end it did not have,
    // so text added after it starts a new line.
    EXPECT_EQ(learned_lines_to_keep(text), "nmst\tनमस्ते\n" + longest + "\tx\nk\t" + longest + "\n");
    EXPECT_EQ(learned_lines_to_keep("no picks here\n"), "");
    EXPECT_EQ(learned_lines_to_keep("k\tx\r"), "") << "a CR would not read back";

    // Learning obeys the same limit as reading, so a pick the store accepts is not lost to its
    // length when the file is read again.
    WordStore store;
    EXPECT_FALSE(store.learn("k", too_long));
    EXPECT_FALSE(store.learn(too_long, "x"));
    EXPECT_TRUE(store.learn("k", longest));
}

}  // namespace
}  // namespace vantoli
