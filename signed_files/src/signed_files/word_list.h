// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The record of the word list file: a newer starter word list for suggestions.
namespace vantoli::signed_files {

struct WordList {
    std::string product;
    std::string kind;
    std::uint32_t format = 0;
    std::uint32_t version = 0;
    std::string published;
    std::string sha256;
    std::string starter_words;
};

inline constexpr std::uint32_t kFirstListVersion = 2026010100;
inline constexpr std::uint32_t kLastListVersion = 2099123123;

// A verified payload as a WordList (all seven members), or none.
std::optional<WordList> read_word_list(std::string_view payload);

// Whether a list may replace what is installed: the product, kind, format,
// version range and hash are right, the version is above both `words_version`
// (0 when absent) and the built-in list's, and the starter list is valid.
bool word_list_installable(const WordList& list, std::optional<std::uint32_t> words_version);

}  // namespace vantoli::signed_files
