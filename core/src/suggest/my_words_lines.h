// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What one line of my-words.txt gives: the one rule that the text service
// loads the file by and that every settings window reports a save by, so
// that what the user is told is what the service does.
namespace vantoli {

enum class MyWordsLineUse {
    Skipped,  // blank or a comment
    Used,     // the word goes into the user's index
    NotUsed,  // typed, but gives no word; `problem` says why
};

enum class MyWordsProblem {
    None,
    NotNepaliWord,  // the first token is not made of Devanagari letters
    NoSpelling,     // a word with no Latin spelling to type it by
};

struct MyWordsLine {
    MyWordsLineUse use = MyWordsLineUse::Skipped;
    MyWordsProblem problem = MyWordsProblem::None;
    std::string_view word;
    // The later tokens made of the letters A to Z and a to z, in order.
    std::vector<std::string_view> spellings;
    // The later tokens that are not: left out of the word's spellings.
    std::vector<std::string_view> left_out;
};

MyWordsLine read_my_words_line(std::string_view line);

// What a settings window shows after saving `text` as my-words.txt: the
// number of words, the lines they came from, and each line that gave no
// word or lost a spelling, with why. Lines are separated by LF.
std::string my_words_saved_text(std::string_view text);

}  // namespace vantoli
