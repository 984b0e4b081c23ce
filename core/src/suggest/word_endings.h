// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace vantoli {

// An ending that Nepali writes joined to the word before it: a case ending or
// postposition (बैंकले, घरमा), the plural and its chains (किताबहरूमा), an
// emphatic ending (घरमै, उहाँकै).
struct WordEnding {
    std::string_view text;                    // in Devanagari, as it is joined on
    std::span<const std::string_view> typed;  // the casual spellings people type
    // Running words of the repository's running text that are a word of the
    // built-in data with this ending (tools/wordlist/ending_uses.py counts them;
    // an ending it never sees has 1).
    unsigned uses;
};

// Every ending, the most used first.
std::span<const WordEnding> word_endings();

}  // namespace vantoli
