// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/embedded_data.h"
#include "suggest/word_sources.h"
#include "text/lines.h"
#include "text/normalize.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vantoli {
namespace {

// Both texts are CRLF throughout, NFC and without a byte-order mark.
void expect_file_conventions(std::string_view text) {
    EXPECT_TRUE(is_valid_utf8(text));
    EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"));
    EXPECT_TRUE(text.ends_with("\r\n"));
    // The check on `i` comes first so that a text starting with LF fails cleanly instead of
    // reading before its first byte.
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) {
        ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
    }
    EXPECT_TRUE(to_nfc(text) == text);
}

TEST(BuiltinData, StarterListPassesItsOwnCheck) {
    const std::string_view text = data::starter_words_csv;
    expect_file_conventions(text);
    EXPECT_TRUE(check_starter_list(text));
    EXPECT_EQ(text.find('"'), std::string_view::npos);
    std::map<std::uint32_t, int> per_common;
    int rows = 0;
    for (std::string_view line : split_lines(text)) {
        if (const std::optional<StarterRow> row = parse_starter_row(line)) {
            ++per_common[row->common];
            ++rows;
        }
    }
    // The loop passes over lines that do not parse, so this count is what makes a malformed row
    // fail the test.
    EXPECT_EQ(rows + 1, static_cast<int>(split_lines(text).size()))
        << "every line but the header is a row";
    EXPECT_GT(rows, 600);
    EXPECT_GT(per_common[1], 0);
    EXPECT_GT(per_common[2], 0);
    EXPECT_GT(per_common[3], 0);
}

TEST(BuiltinData, WordListHasItsHeaderTiersAndDistinctDevanagariWords) {
    const std::string_view text = data::word_list_tsv;
    expect_file_conventions(text);
    const std::vector<std::string_view> lines = split_lines(text);
    ASSERT_GT(lines.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_TRUE(lines[i].starts_with("#")) << i;
    EXPECT_EQ(lines[6],
              "# word\ttier, most frequent first. Tiers 2 to 4 (tier 1 is the starter list).");
    std::set<std::string_view> words;
    std::map<std::string_view, int> per_tier;
    // Starting at "2" makes a first row with tier "1" fail. Tiers are compared as text, which
    // orders single digits correctly.
    std::string_view last_tier = "2";
    for (std::size_t i = 7; i < lines.size(); ++i) {
        const std::size_t tab = lines[i].find('\t');
        ASSERT_NE(tab, std::string_view::npos) << lines[i];
        const std::string_view word = lines[i].substr(0, tab);
        const std::string_view tier = lines[i].substr(tab + 1);
        // The set holds views into the embedded text, and insert reports false for a word already
        // seen.
        EXPECT_TRUE(words.insert(word).second) << "twice: " << word;
        // The block U+0900 to U+097F excludes joiners, spaces and Latin letters, and also U+FFFD,
        // which decoding gives for invalid bytes.
        for (char32_t c : decode_utf8(word))
            ASSERT_TRUE(c >= 0x0900 && c <= 0x097F) << word;
        EXPECT_GE(tier, last_tier) << "tiers run from 2 to 4 in order";
        last_tier = tier;
        ++per_tier[tier];
    }
    // The three tier counts add up to 3000 + 12000 + 35000 = 50000, so with distinct words there
    // is no room for a row with another tier. A tier that is missing altogether reads as 0 from
    // the map and fails its own line.
    EXPECT_EQ(words.size(), 50000u);
    EXPECT_EQ(per_tier["2"], 3000);
    EXPECT_EQ(per_tier["3"], 12000);
    EXPECT_EQ(per_tier["4"], 35000);
}

}  // namespace
}  // namespace vantoli
