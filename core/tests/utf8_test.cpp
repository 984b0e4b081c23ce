// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf8.h"

#include <gtest/gtest.h>

namespace vantoli {
namespace {

// Checks encoding, validation and decoding of UTF-8 on short literals. The round trip has
// characters of one, two, three and four bytes.
TEST(Utf8, RoundTripsEveryPlane) {
    const std::u32string text = U"a\u00E9\u0915\u094D\u200D\U0001F600";
    EXPECT_EQ(decode_utf8(encode_utf8(text)), text);
    // U+0915 is split into the bits 0000, 100100 and 010101, which give E0, A4 and 95.
    EXPECT_EQ(encode_utf8(U"\u0915"), "\xE0\xA4\x95");
}

TEST(Utf8, ValidationRefusesMalformedSequences) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"plain", true},
        {"\xE0\xA4\x95", true},
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\xC0\xAF", false},          // overlong "/"
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xE0\xA4", false},          // truncated
        {"\x80", false},              // lone continuation
        {"\xFF", false},
    };
    for (const auto& [bytes, valid] : cases)
        EXPECT_EQ(is_valid_utf8(bytes), valid) << bytes;
}

TEST(Utf8, DecodingReplacesEachBadByte) {
    // The cut-off sequence has two bytes and gives two replacement characters, not one for the
    // whole; the z after it is kept.
    EXPECT_EQ(decode_utf8("a\xE0\xA4z"), U"a\uFFFD\uFFFDz");
}

}  // namespace
}  // namespace vantoli
