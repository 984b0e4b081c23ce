// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/lines.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace vantoli {
namespace {

// Runs the line and white-space helpers on literal strings. A line break ends a line rather than
// opening another, so "a\n\n" gives two lines, and a single \r before the \n goes with it.
TEST(TextLines, SplitAndTrim) {
    EXPECT_EQ(split_lines(""), std::vector<std::string_view>{});
    EXPECT_EQ(split_lines("a\r\nb\nc"), (std::vector<std::string_view>{"a", "b", "c"}));
    EXPECT_EQ(split_lines("a\n\n"), (std::vector<std::string_view>{"a", ""}));
    EXPECT_EQ(split_lines("a\r\r\n"), (std::vector<std::string_view>{"a\r"}));
    EXPECT_EQ(trim_white_space("\u00A0\u3000 x y\t\u0085"), "x y");
    EXPECT_EQ(trim_white_space("\uFEFFx"), "\uFEFFx") << "a byte-order mark is not white space";
    EXPECT_EQ(split_white_space(" a\u2003b  c "), (std::vector<std::string_view>{"a", "b", "c"}));
    // The string holds \r\r\n to show that one \r is dropped per line break and a lone \r is kept.
    EXPECT_EQ(crlf_to_lf("a\r\nb\r\r\nc\rd\r"), "a\nb\r\nc\rd\r");
    EXPECT_EQ(lf_to_crlf("a\nb\r\nc\rd\n"), "a\r\nb\r\r\nc\rd\r\n");
}

}  // namespace
}  // namespace vantoli
