// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/normalize.h"
#include "text/utf8.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <cstdint>
#include <cstdlib>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vantoli {
namespace {

std::string from_hex_list(const std::string& field) {
    std::istringstream in(field);
    std::u32string chars;
    std::string hex;
    while (in >> hex)
        chars.push_back(static_cast<char32_t>(std::stoul(hex, nullptr, 16)));
    return encode_utf8(chars);
}

// Unicode's conformance file: for every line c1;c2;c3;c4;c5,
// NFC(c1) = NFC(c2) = NFC(c3) = c2 and NFC(c4) = NFC(c5) = c4.
TEST(Normalization, PassesUnicodeConformanceTest) {
    std::ifstream file(VANTOLI_NORMALIZATION_TEST);
    ASSERT_TRUE(file) << "missing " << VANTOLI_NORMALIZATION_TEST;
    std::string line;
    int checked = 0;
    int failures = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#' || line[0] == '@')
            continue;
        std::vector<std::string> c;
        std::istringstream fields(line);
        std::string field;
        for (int i = 0; i < 5 && std::getline(fields, field, ';'); ++i)
            c.push_back(from_hex_list(field));
        ASSERT_EQ(c.size(), 5u) << line;
        const bool ok = to_nfc(c[0]) == c[1] && to_nfc(c[1]) == c[1] && to_nfc(c[2]) == c[1] &&
                        to_nfc(c[3]) == c[3] && to_nfc(c[4]) == c[3];
        if (!ok && ++failures <= 5)
            ADD_FAILURE() << line;
        ++checked;
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(checked, 10000) << "the file was not read whole";
}

std::string normalized_by_the_library(const std::string& text) {
    utf8proc_uint8_t* mapped = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                     static_cast<utf8proc_ssize_t>(text.size()), &mapped,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    std::string out =
        length < 0 ? text
                   : std::string(reinterpret_cast<char*>(mapped), static_cast<std::size_t>(length));
    std::free(mapped);
    return out;
}

// The quick check may say "perhaps not" too often but never "yes" for a text
// that normalization changes: every code point of the first two planes alone,
// after a letter, and before the marks that compose or reorder. The converters'
// one-pass encoder, which runs the same check on code points, gives exactly
// what the library gives for each.
TEST(Normalization, QuickCheckNeverPassesATextThatWouldChange) {
    int plain = 0;
    for (char32_t c = 1; c < 0x20000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::u32string cases[] = {{c},         {U'क', c},   {c, 0x093C},      {c, 0x0301},
                                        {0x0301, c}, {c, 0x0304}, {U'A', 0x0308, c}};
        for (const std::u32string& chars : cases) {
            const std::string text = encode_utf8(chars);
            // Appended after text of its own, which it must leave alone.
            std::string appended = "x";
            append_nfc_utf8(appended, chars);
            std::string expected = "x";
            expected += normalized_by_the_library(text);
            ASSERT_EQ(appended, expected)
                << "code points encoded in NFC, " << std::hex << static_cast<std::uint32_t>(c);
            if (!is_plainly_nfc(text))
                continue;
            ++plain;
            ASSERT_EQ(normalized_by_the_library(text), text)
                << std::hex << static_cast<std::uint32_t>(c);
        }
    }
    EXPECT_GT(plain, 100000) << "most text passes the quick check";
    EXPECT_TRUE(is_plainly_nfc("namaste, 123"));
    EXPECT_TRUE(is_plainly_nfc("नमस्ते"));
    EXPECT_TRUE(is_plainly_nfc("\u00D6\u00F7\u00E5")) << "Latin-1 composites compose back";
    EXPECT_FALSE(is_plainly_nfc("\u0915\u093C")) << "क + nukta is composition-excluded";
}

TEST(Normalization, InvalidUtf8IsLeftAlone) {
    EXPECT_EQ(to_nfc("a\xFF"), "a\xFF");
    EXPECT_EQ(to_nfc(""), "");
    EXPECT_EQ(to_nfc(std::string("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace vantoli
