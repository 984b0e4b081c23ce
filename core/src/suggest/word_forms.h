// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/layered_index.h"
#include "suggest/rank_suggestions.h"
#include "suggest/word_endings.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantoli {

// Adds to `words` (sorted as score_words sorts them) the words that a stem of
// the built-in index (the first of `indexes`) and an ending typed after it
// make: "bankle" gives बैंकले, "kitaabharuma" किताबहरूमा; and the verb forms
// that an infinitive of the built-in index and a verb ending make: "garchha"
// gives गर्छ from गर्नु, "banayeko" बनाएको from बनाउनु. A form that one of
// `indexes` holds as a word, or that is the `learned` word, is left to the
// search and the learned pick, so that each word is one entry. `as_typed` is
// the scheme's conversion of the letters (the as-typed entry, without dandas).
// The forms' texts go to `form_texts`, which their entries' views show; the
// stems' searches keep their walks in `walks` (as score_words does).
void add_word_forms(std::string_view letters, std::string_view as_typed, const std::string* learned,
                    const std::vector<const LayeredIndex*>& indexes, std::vector<ScoredWord>& words,
                    std::deque<std::string>& form_texts, WalkCache* walks = nullptr);

// The word `stem` and `ending` make, written as Nepali writes it: joined, a
// stem's final virama dropped (भगवान् + को = भगवानको). None for an empty stem.
std::optional<std::string> join_ending(std::string_view stem, std::string_view ending);

// Whether the letters a form's stem was searched by are the stem's own
// spelling but for what the loose key folds ("rel" रेल, "kitab" किताब; the
// inherent vowel people say before an ending, "rela" + "haru", is the stem's
// own too).
bool stem_spelt(const ScoredWord& form);

// What a form adds to its stem's score: a fixed step, so that a direct match
// as close comes first, and more for an ending that real text uses less.
float ending_cost(const WordEnding& ending);

}  // namespace vantoli
