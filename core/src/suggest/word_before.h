// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vantoli {

// What the text before a word says about it: where it stands, or the word it follows.
enum class BeforeKind {
    Unknown,     // nothing usable: Latin text, a symbol, or no text known
    Start,       // the start of the text, a line or a sentence
    Number,      // a number, in digits or a number word (its word is then kept)
    Clause,      // a comma, semicolon or colon
    Comparison,  // a word ending in भन्दा, "than" (its word is kept)
    Word,        // a Devanagari word
};

struct BeforeKey {
    BeforeKind kind = BeforeKind::Unknown;
    std::string_view word;  // the word before, for Word and a number word
};

// Reads the end of `text` (UTF-8), the text right before the word being
// typed. White space, quotes and brackets between the two are passed over.
BeforeKey before_key(std::string_view text);

// The last letter of `word` with the signs written after it: Nepali shows a
// word's case and tense in its ending, so this stands for the kind of word
// (घरको, सहरको: को; गर्छ, हुन्छ: छ).
std::string_view word_ending(std::string_view word);

// Whether `word` is a cardinal number that counters follow (दुई, सय, हजार).
bool is_number_word(std::string_view word);

// Whether `c` may stand in a Devanagari word: a letter, a vowel sign or
// another mark of the block (not the dandas and digits), ZWJ or ZWNJ.
bool is_word_char(char32_t c);
// Whether a word may start with `c`: a letter or an independent vowel.
bool starts_word(char32_t c);

}  // namespace vantoli
