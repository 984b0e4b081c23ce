// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/typing_settings.h"

#include <gtest/gtest.h>

namespace vantoli {
namespace {

// Checks how stored values become typing settings: with nothing stored the defaults hold, and each
// stored value is then tried alone, so that the expected settings differ from the defaults in one
// field at most.
TEST(TypingSettings, NothingStoredGivesTheDefaults) {
    const TypingSettings s = typing_settings_from({});
    EXPECT_EQ(s, TypingSettings{});
    EXPECT_EQ(s.mode, TypingMode::Romanized);
    EXPECT_EQ(s.scheme, RomanScheme::Standard);
    EXPECT_TRUE(s.suggestions);
    EXPECT_FALSE(s.space_as_typed);
    EXPECT_EQ(s.suggestion_count, 5);
    EXPECT_TRUE(s.learn);
}

TEST(TypingSettings, ReadRules) {
    struct Case {
        StoredTypingValues stored;
        TypingSettings expected;
    };
    // Values out of range fall back to the default and are not moved to the nearest limit: a
    // suggestion_count of 2 or 10 gives 5, while 3 and 9 are kept. The switches differ: 7 leaves
    // suggestions at its default, but turns space_as_typed on.
    const Case cases[] = {
        {{.mode = 2}, {.mode = TypingMode::Preeti}},
        {{.mode = 1}, {.mode = TypingMode::Traditional}},
        {{.mode = 3}, {}},
        {{.mode = 4294967295u}, {}},
        {{.scheme = 1}, {.scheme = RomanScheme::Classic}},
        {{.scheme = 2}, {}},
        {{.suggestions = 0}, {.suggestions = false}},
        {{.suggestions = 7}, {}},
        {{.space_as_typed = 7}, {.space_as_typed = true}},
        {{.space_as_typed = 0}, {}},
        {{.suggestion_count = 3}, {.suggestion_count = 3}},
        {{.suggestion_count = 9}, {.suggestion_count = 9}},
        {{.suggestion_count = 2}, {}},
        {{.suggestion_count = 10}, {}},
        {{.learn = 0}, {.learn = false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typing_settings_from(c.stored), c.expected);
}

}  // namespace
}  // namespace vantoli
