// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

// Everyday words as users type them, shared by the benchmarks and the
// generator of the large conversion texts.
namespace vantoli::bench {

// Romanized spellings in the standard scheme, with a few numbers and addresses.
std::span<const std::string_view> roman_words();

// Preeti key strings of everyday words, digits and punctuation.
std::span<const std::string_view> preeti_words();

// `word` respelled for the classic scheme, whose anusvara and candrabindu are
// "*" and "**" where the standard scheme has "M" and "NN".
std::string classic_spelling(std::string_view word);

}  // namespace vantoli::bench
