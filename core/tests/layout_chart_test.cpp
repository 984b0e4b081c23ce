// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/layout_chart.h"

#include "engine/composition_engine.h"
#include "engine/virtual_keys.h"
#include "layouts/traditional.h"
#include "preeti/preeti_to_unicode.h"

#include <gtest/gtest.h>

#include <map>

namespace vantoli {
namespace {

// Every key of a chart with its character, unshifted and shifted alike.
std::map<char, std::string> chart_texts(const LayoutChart& chart) {
    std::map<char, std::string> texts;
    for (const auto& row : chart.rows) {
        for (const ChartKey& key : row) {
            // emplace reports false when the character is already in the map, so a character that
            // sits on two keys, or twice on one, fails here instead of hiding behind the first
            // entry.
            EXPECT_TRUE(texts.emplace(key.plain, key.plain_text).second) << key.plain;
            EXPECT_TRUE(texts.emplace(key.shifted, key.shifted_text).second) << key.shifted;
        }
    }
    return texts;
}

// What one key press gives in a fresh engine, and what Space then commits.
std::string engine_types(TypingMode mode, char c) {
    TypingSettings settings;
    settings.mode = mode;
    CompositionEngine engine;
    engine.apply_settings(settings);
    const std::optional<UsKey> key = us_key_for(static_cast<char32_t>(c));
    if (!key)
        return "no key";
    const EngineOutcome first =
        engine.handle_key({mode, key->virtual_key, key->shift ? kModShift : 0u, true});
    // Some keys commit at once and leave nothing for Space to finish.
    if (first.kind == EngineOutcome::Kind::Commit)
        return first.text;
    const EngineOutcome space = engine.handle_key({mode, vk::kSpace, 0, true});
    // Any other key must leave open text that Space commits unchanged with one space after it: "प"
    // has to become "प ". The marker returned otherwise is no character of a chart, so the
    // caller's comparison fails and prints it.
    if (first.kind != EngineOutcome::Kind::Update || space.kind != EngineOutcome::Kind::Commit ||
        first.text + " " != space.text)
        return "not one word";
    return first.text;
}

TEST(LayoutChart, EveryKeyShowsWhatTheEngineTypesAndWhatTheDataSays) {
    for (const TypingMode mode : {TypingMode::Traditional, TypingMode::Preeti}) {
        const LayoutChart chart = layout_chart(mode);
        ASSERT_EQ(chart.rows.size(), 4u);
        const std::map<char, std::string> texts = chart_texts(chart);
        // '!' to '~' is 33 to 126, which makes 94 characters, or 47 keys with two each.
        EXPECT_EQ(texts.size(), 94u);
        for (char c = '!'; c <= '~'; ++c) {
            const auto it = texts.find(c);
            ASSERT_NE(it, texts.end()) << c;
            EXPECT_EQ(it->second, engine_types(mode, c)) << c;
            // The data is asked directly, without the engine, so a chart and an engine that share
            // a mistake still fail. The lookup with at() throws when the character has no entry,
            // which also fails the test.
            const std::string data = mode == TypingMode::Traditional
                                         ? traditional_map().at(std::string(1, c))
                                         : preeti_to_unicode(std::string(1, c));
            EXPECT_EQ(it->second, data) << c;
        }
    }
}

TEST(LayoutChart, KeysSitInTheirKeyboardRows) {
    const LayoutChart chart = layout_chart(TypingMode::Traditional);
    const ChartKey& first = chart.rows[0].front();
    EXPECT_EQ(first.plain, '`');
    EXPECT_EQ(first.shifted, '~');
    EXPECT_EQ(first.plain_text, "ञ");
    EXPECT_EQ(first.shifted_text, "॥");
    // Rows and keys count from 0: the third row starts at 'a', so index 7 is 'k'.
    const ChartKey& k = chart.rows[2][7];
    EXPECT_EQ(k.plain, 'k');
    EXPECT_EQ(k.shifted, 'K');
    EXPECT_EQ(k.plain_text, "प");
    EXPECT_EQ(k.shifted_text, "फ");
    EXPECT_EQ(chart.rows[1].back().plain, '\\');
    EXPECT_EQ(chart.rows[3].back().shifted, '?');
    EXPECT_TRUE(chart.sequences.empty());
    // A mode can have no key rows; the chart then comes back empty.
    EXPECT_TRUE(layout_chart(TypingMode::Romanized).rows.empty());
}

TEST(LayoutChart, PreetiKeyPairsAreTypedThroughTheEngine) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    const Pairs expected = {
        {"em", "झ"}, {"km", "फ"}, {"Km", "फ्"}, {"pm", "ऊ"}, {"qm", "क्र"}, {"Qm", "क्त"}, {"..", "॥"},
    };
    Pairs pairs;
    // The loop binds to a data member of the temporary chart, which keeps the whole chart alive
    // until the loop ends.
    for (const ChartSequence& s : layout_chart(TypingMode::Preeti).sequences)
        pairs.emplace_back(s.keys, s.text);
    EXPECT_EQ(pairs, expected);
}

TEST(ChartLabel, SignsSitOnADottedCircleAndJoinersAreNamed) {
    // Text that begins with a combining sign gets one circle in front, even when a letter follows
    // the sign, as in "्र". The avagraha "ऽ" stands by itself and gets none, and empty text stays
    // empty.
    const std::pair<const char*, const char*> cases[] = {
        {"प", "प"},        {"ि", "◌ि"},        {"्", "◌्"},  {"ं", "◌ं"},  {"्र", "◌्र"},
        {"\u200D", "ZWJ"}, {"\u200C", "ZWNJ"}, {"ऽ", "ऽ"}, {"m", "m"}, {"", ""},
    };
    for (const auto& [text, label] : cases)
        EXPECT_EQ(chart_label(text), label) << text;
}

}  // namespace
}  // namespace vantoli
