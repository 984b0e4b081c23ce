// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/key_input.h"
#include "engine/virtual_keys.h"

#include <gtest/gtest.h>

namespace vantoli {
namespace {

// Pins down both directions between US keyboard keys and characters. A table of keys with Shift
// and Caps Lock states goes through key_to_char, then each printable ASCII character goes through
// us_key_for and back again. The way back passes Caps Lock as off, because the key found carries
// only its Shift state.
TEST(KeyToChar, UsKeyboardWithShiftAndCapsLock) {
    struct Case {
        std::uint16_t key;
        bool shift;
        bool caps;
        std::optional<char32_t> expected;
    };
    // On letters Shift and Caps Lock cancel out, so 'A' with both gives 'a', while Caps Lock alone
    // leaves '1' as '1'. Number pad keys ignore Shift: the 7 there stays '7'. Keys such as Return
    // and Tab give no character at all.
    const Case cases[] = {
        {'A', false, false, U'a'},
        {'A', true, false, U'A'},
        {'A', false, true, U'A'},
        {'A', true, true, U'a'},
        {'1', false, false, U'1'},
        {'1', true, false, U'!'},
        {'1', false, true, U'1'},
        {'0', true, false, U')'},
        {'8', true, false, U'*'},
        {vk::kSpace, true, false, U' '},
        {vk::kNumpad0 + 7, true, false, U'7'},
        {vk::kMultiply, false, false, U'*'},
        {vk::kAdd, true, false, U'+'},
        {vk::kSubtract, false, false, U'-'},
        {vk::kDecimal, false, false, U'.'},
        {vk::kDivide, false, false, U'/'},
        {vk::kOem1, false, false, U';'},
        {vk::kOem1, true, false, U':'},
        {vk::kOemPlus, true, false, U'+'},
        {vk::kOemComma, true, false, U'<'},
        {vk::kOemMinus, true, false, U'_'},
        {vk::kOemPeriod, false, true, U'.'},
        {vk::kOem2, true, false, U'?'},
        {vk::kOem3, false, false, U'`'},
        {vk::kOem3, true, false, U'~'},
        {vk::kOem4, true, false, U'{'},
        {vk::kOem5, false, false, U'\\'},
        {vk::kOem5, true, false, U'|'},
        {vk::kOem6, true, false, U'}'},
        {vk::kOem7, true, false, U'"'},
        {vk::kBack, false, false, std::nullopt},
        {vk::kReturn, false, false, std::nullopt},
        {vk::kTab, false, false, std::nullopt},
        {vk::kSeparator, false, false, std::nullopt},
        {vk::kF1 + 4, false, false, std::nullopt},
        {vk::kUp, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(key_to_char(c.key, c.shift, c.caps), c.expected)
            << "key " << c.key << " shift " << c.shift << " caps " << c.caps;
    }
}

TEST(UsKeyFor, EveryPrintableCharacterReadsBackAsItself) {
    for (char32_t c = U' '; c <= U'~'; ++c) {
        const std::optional<UsKey> key = us_key_for(c);
        // This must stop the test, since the next line dereferences the key.
        ASSERT_TRUE(key) << static_cast<unsigned>(c);
        EXPECT_EQ(key_to_char(key->virtual_key, key->shift, false), c) << static_cast<unsigned>(c);
    }
    // Two keys type '*', Shift with 8 and the number pad's multiply key, and the round trip above
    // would accept either.
    EXPECT_EQ(us_key_for(U'*')->virtual_key, '8') << "the main-row key, not the number pad's";
    EXPECT_FALSE(us_key_for(U'\t'));
    EXPECT_FALSE(us_key_for(U'\u00E9'));
    EXPECT_FALSE(us_key_for(U'\u0915'));
}

}  // namespace
}  // namespace vantoli
