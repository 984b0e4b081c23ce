#include "text/normalize.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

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

TEST(Normalization, InvalidUtf8IsLeftAlone) {
    EXPECT_EQ(to_nfc("a\xFF"), "a\xFF");
    EXPECT_EQ(to_nfc(""), "");
    EXPECT_EQ(to_nfc(std::string("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace vantoli
