// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/packed_numbers.h"

#include "suggest/builtin_index.h"
#include "suggest/word_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace vantoli {
namespace {

// Checks that tables of numbers come back unchanged after packing, that ascending tables pack
// small, and that cut-off data still unpacks to the length asked for. The caller passes that
// length along with the packed bytes. The last test rebuilds the word order of both built-in
// indexes from their words and compares it with the stored order.
constexpr std::uint32_t max32 = std::numeric_limits<std::uint32_t>::max();

TEST(PackedNumbers, TablesComeBackAsTheyWere) {
    // The tables cover no numbers at all, repeats, jumps across the whole 32-bit range in both
    // directions, and values on either side of 7 and 14 bits.
    const std::vector<std::vector<std::uint32_t>> tables = {
        {},
        {0},
        {1, 2, 3, 1000, 1000, 70000},
        {max32, 0, max32, 5, 4, 3},
        {127, 128, 16383, 16384, 0},
    };
    for (const auto& table : tables) {
        EXPECT_EQ(unpack_numbers<std::uint32_t>(pack_numbers(std::span(table)), table.size()),
                  table);
    }
    const std::vector<std::uint8_t> bytes = {0, 255, 1, 254, 128, 127};
    EXPECT_EQ(unpack_numbers<std::uint8_t>(pack_numbers(std::span(bytes)), bytes.size()), bytes);
}

TEST(PackedNumbers, AscendingTablesTakeAboutAByteEach) {
    std::vector<std::uint32_t> table;
    for (std::uint32_t i = 0; i < 10000; ++i)
        table.push_back(100000 + i * 7);
    // Unpacked, the table takes 40,000 bytes; the limit is 10,004, with the spare 4 for a first
    // number too big for one byte.
    EXPECT_LT(pack_numbers(std::span(table)).size(), table.size() + 4);
}

TEST(PackedNumbers, ACutOffTableRepeatsItsLastNumber) {
    const std::vector<std::uint32_t> table = {5, 6, 300};
    const std::string packed = pack_numbers(std::span(table));
    // Two bytes hold 5 and 6, so 300 is lost and 6 fills the rest. With nothing to repeat, the
    // numbers are 0.
    EXPECT_EQ(unpack_numbers<std::uint32_t>(packed.substr(0, 2), 4),
              (std::vector<std::uint32_t>{5, 6, 6, 6}));
    EXPECT_EQ(unpack_numbers<std::uint32_t>("", 2), (std::vector<std::uint32_t>{0, 0}));
}

// The compact copy of the built-in index makes the word order again rather
// than carrying it.
TEST(PackedNumbers, TheWordOrderOfTheBuiltInIndexesIsMadeAgainExactly) {
    const BuiltinWords builtin = embedded_builtin_words();
    for (const IndexTables* tables : {&builtin.starter, &builtin.list}) {
        const std::vector<std::uint32_t> order =
            entries_in_word_order(tables->word_start, tables->word_bytes);
        EXPECT_TRUE(
            std::equal(order.begin(), order.end(), tables->by_word.begin(), tables->by_word.end()));
    }
}

}  // namespace
}  // namespace vantoli
