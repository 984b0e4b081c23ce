// SPDX-License-Identifier: GPL-3.0-or-later
#include "layouts/traditional.h"

#include <gtest/gtest.h>

namespace vantoli {
namespace {

// Checks the traditional layout from both sides: sample keys give the expected text, and the map
// covers the whole printable ASCII range. A single key may give several code points, as '!' does.
TEST(TraditionalText, KeysToText) {
    const std::pair<char32_t, const char*> cases[] = {
        {U'k', "प"},  {U'K', "फ"}, {U'l', "ि"}, {U'0', "०"},      {U'9', "९"},
        {U'!', "ज्ञ"}, {U'`', "ञ"}, {U'~', "॥"}, {U'=', "\u200D"}, {U'+', "\u200C"},
        {U'*', "ड"},  {U'-', "औ"}, {U'.', "।"}, {U'/', "र"},      {U'\\', "्"},
        {U'|', "ं"},   {U'"', "ू"},  {U' ', " "},  // the only typed character without an entry types
                                                 // itself
    };
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(traditional_text(key), text) << static_cast<unsigned>(key);
    }
}

TEST(TraditionalText, EveryPrintableAsciiKeyHasItsOwnEntry) {
    const TraditionalMap& map = traditional_map();
    // '!' to '~' are the codes 33 to 126, which makes 94. With the size fixed, finding all of them
    // below also proves that the map has no other key.
    EXPECT_EQ(map.size(), 94u);
    for (char c = '!'; c <= '~'; ++c) {
        EXPECT_TRUE(map.contains(std::string(1, c))) << c;
    }
}

}  // namespace
}  // namespace vantoli
