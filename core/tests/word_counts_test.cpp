// SPDX-License-Identifier: GPL-3.0-or-later
// The counts and texts that the settings windows show for the word files.

#include "suggest/word_counts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vantoli {
namespace {

TEST(LearnedKeyCount, CountsDistinctKeysNotLines) {
    struct Case {
        const char* text;
        std::size_t keys;
        const char* shown;
    };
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
    EXPECT_EQ(learned_keys("a\tx\r\nb\ty\r\na\tz"), (std::set<std::string>{"a", "b"}));
}

TEST(MyWordsText, CountsDistinctWordsTheServiceWouldIndex) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"नमस्ते namaste\nनमस्ते namaskar\n# note\nhello नमस्ते", "Saved: 1 word."},
        {"", "Saved: 0 words."},
        {"राम ram\nसीता sita\nगीता gita\n", "Saved: 3 words."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saved_words_text(count_my_words(c.text)), c.shown) << c.text;
}

}  // namespace
}  // namespace vantoli
