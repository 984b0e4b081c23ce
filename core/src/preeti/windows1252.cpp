// SPDX-License-Identifier: GPL-3.0-or-later
#include "preeti/windows1252.h"

#include <array>

namespace vantoli {
namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the undefined ones.
constexpr std::array<char32_t, 32> kC1 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

char32_t windows1252_c1(char32_t c) {
    if (c < 0x80 || c > 0x9F)
        return c;
    // The range check above keeps the index inside the 32 entries: U+0093 reads entry 19 and gives
    // U+201C.
    const char32_t mapped = kC1[c - 0x80];
    // An undefined byte such as U+0081 finds 0 here and keeps its own value.
    return mapped == 0 ? c : mapped;
}

}  // namespace vantoli
