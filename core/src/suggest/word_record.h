// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantoli {

// Version of the built-in word data (YYYYMMDDNN), compared with the registry's
// WordsVersion of a downloaded starter list.
inline constexpr std::string_view BUILTIN_WORDS_VERSION = "2026113008";
std::uint32_t builtin_words_version();

// One word read from a word source.
struct WordRecord {
    std::string word;
    std::uint32_t tier = 3;
    std::uint32_t position = 0;
    std::optional<std::string> spelling;
    std::vector<std::string> also_typed_as;

    // (tier - 1) * 100000 + position; tier 0 counts as 1. Lower is more common.
    std::uint32_t rank() const;
    bool operator==(const WordRecord&) const = default;
};

// One row of a starter list.
struct StarterRow {
    std::string nepali;
    std::uint32_t common = 1;
    std::string spelling;
    std::vector<std::string> also_typed_as;
    std::string notes;
    bool operator==(const StarterRow&) const = default;
};

}  // namespace vantoli
