// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Files compiled into the program at build time (constant UTF-8 text).
namespace vantoli::data {

extern const std::string_view roman_rules_json;
extern const std::string_view preeti_rules_json;
extern const std::string_view layouts_json;
extern const std::string_view starter_words_csv;
extern const std::string_view word_list_tsv;

}  // namespace vantoli::data
