// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/word_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The word sources' text formats: starter lists, the built-in word list and
// my-words.txt. Pure functions over texts; reading files is the caller's job.
namespace vantoli {

inline constexpr std::string_view kStarterHeader = "nepali,common,spelling,also_typed_as,notes";

std::optional<StarterRow> parse_starter_row(std::string_view line);
bool check_starter_list(std::string_view text);
std::optional<WordRecord> parse_list_line(std::string_view line, std::uint32_t position);
std::optional<std::string> my_words_to_list_line(std::string_view line);

// The records of a starter list's rows.
std::vector<WordRecord> load_starter_records(std::string_view starter_text);
// The position of the word list's first line behind `starter_text`: the
// starter text's line count plus one.
std::uint32_t list_first_position(std::string_view starter_text);
// The records of the word list, its first line at `first_position`.
std::vector<WordRecord> load_list_records(std::string_view word_list_text,
                                          std::uint32_t first_position);
// Starter rows of `starter_text` first, then the word list behind them.
std::vector<WordRecord> load_builtin_records(std::string_view starter_text,
                                             std::string_view word_list_text);
std::vector<WordRecord> load_my_words_records(std::string_view my_words_text);

}  // namespace vantoli
