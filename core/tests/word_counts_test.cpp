// SPDX-License-Identifier: GPL-3.0-or-later
// The counts and texts that the settings windows show for the word files.

#include "suggest/word_counts.h"
#include "suggest/my_words_lines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vantoli {
namespace {

// One table drives three functions that must agree: count_learned_keys gives the size of the set
// learned_keys returns, and learned_count_text turns that number into the text shown. In the third
// row nmste stands on two lines and mero on one, so three lines give 2 keys.
TEST(LearnedKeyCount, CountsDistinctKeysNotLines) {
    struct Case {
        const char* text;
        std::size_t keys;
        const char* shown;
    };
    // A line with an empty key and a line with no TAB add nothing to the count. The last row gives
    // the keys "a" and "a\r", hence 2.
    const Case cases[] = {
        {"", 0, "Nothing learned yet."},
        {"nmste\tनमस्ते\n", 1, "1 word learned."},
        {"nmste\tनमस्ते\nnmste\tनमस्कार\nmero\tमेरी\n", 2, "2 words learned."},
        {"abc\t\n", 1, "1 word learned."},  // nothing after the TAB still counts here
        {"\tनमस्ते\nno tab here\n", 0, "Nothing learned yet."},
        {"a\tx\r\nb\ty\r\na\tz", 2, "2 words learned."},  // CR LF lines, last line without LF
        {"a\tx\na\r\tx\n", 2, "2 words learned."},        // a CR inside a key is part of it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(count_learned_keys(c.text), c.keys) << c.text;
        EXPECT_EQ(learned_keys(c.text).size(), c.keys) << c.text;
        EXPECT_EQ(learned_count_text(count_learned_keys(c.text)), c.shown) << c.text;
    }
    // Equal sizes could hide wrong keys, so the CR LF text is also checked for the keys
    // themselves: a stands there twice and is held once.
    EXPECT_EQ(learned_keys("a\tx\r\nb\ty\r\na\tz"), (std::set<std::string>{"a", "b"}));
}

// What a save shows is what the text service makes of the same text.
TEST(MyWordsText, SaysWhichLinesGaveWordsAndWhyOthersDidNot) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // Blank lines and # notes are not counted as lines, so the second row says just "3 words". The
    // word "from" appears once words and lines differ, and "of" once a line is unused. At most
    // three unused lines are explained: in the row of six lines five fail, three are explained and
    // "2 more" closes the text. A quoted word is cut after 24 letters, as the 27-letter one shows.
    const Case cases[] = {
        {"", "Saved: 0 words."},
        {"राम ram\nसीता sita\n\n# note\nगीता gita\n", "Saved: 3 words."},
        {"नमस्ते namaste\nनमस्ते namaskar\n", "Saved: 1 word, from 2 lines."},
        {"श्रेया श्रेय\nराम ram",
         "Saved: 1 word, from 1 of 2 lines.\nLine 1 was not used: the spelling \"श्रेय\" is not in "
         "Latin letters. Press Ctrl+G before typing spellings."},
        {"राम\nshreya श्रेया\ncafé cafe",
         "Saved: 0 words, from 0 of 3 lines.\nLine 1 was not used: \"राम\" has no spelling. Add "
         "the "
         "Latin letters you type for it, as in \"ऋचिका richika\".\nLine 2 was not used: "
         "\"shreya\" is not a word in Nepali letters. Start the line with the Nepali word.\nLine 3 "
         "was not used: \"café\" is not a word in Nepali letters. Start the line with the Nepali "
         "word."},
        {"नमस्ते namaste nam4ste n@m",
         "Saved: 1 word.\nLine 1: the spellings \"nam4ste\", \"n@m\" were left out, as they are "
         "not in "
         "Latin letters. Spellings are the letters a to z only."},
        {"घ\nङ\nच\nछ\nज\nझ x",
         "Saved: 1 word, from 1 of 6 lines.\nLine 1 was not used: \"घ\" has no spelling. Add the "
         "Latin letters you type for it, as in \"ऋचिका richika\".\nLine 2 was not used: \"ङ\" has "
         "no "
         "spelling. Add the Latin letters you type for it, as in \"ऋचिका richika\".\nLine 3 was "
         "not "
         "used: \"च\" has no spelling. Add the Latin letters you type for it, as in \"ऋचिका "
         "richika\".\nAnd 2 more lines to look at."},
        {"abcdefghijklmnopqrstuvwxyz0 ka",
         "Saved: 0 words, from 0 of 1 line.\nLine 1 was not used: \"abcdefghijklmnopqrstuvwx…\" is "
         "not a word in Nepali letters. Start the line with the Nepali word."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(my_words_saved_text(c.text), c.shown) << c.text;
}

}  // namespace
}  // namespace vantoli
