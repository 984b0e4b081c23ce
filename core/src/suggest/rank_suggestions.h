// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/layered_index.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantoli {

struct WordEnding;
class WalkCache;

// Where an entry of a ranked list comes from.
enum class EntrySource : std::uint8_t { Typed, Starter, List, MyWords, Learned, Form };

// One entry of a ranked candidate list; word entries carry their score and rank.
struct RankedEntry {
    std::string text;
    bool as_typed = false;       // the plain conversion of the keys
    std::optional<float> score;  // none for the as-typed entry
    std::uint32_t rank = 0;
    EntrySource source = EntrySource::Typed;
    // A composed form's stem and ending (source Form).
    std::string stem;
    std::string_view ending;
    bool moved_by_before = false;  // moved up by the word before (reorder_by_before)
};

// A word that matched the typed letters, with its score (lower is better).
// The texts are views: of a word an index holds (the index's own bytes, so
// that a key's hundreds of matches are neither copied nor freed), of the
// learned word, or of a composed form's text that the caller keeps.
struct ScoredWord {
    std::string_view word;
    float score;
    std::uint32_t rank;
    bool complete;  // matched as a whole word, not as the start of a longer one
    EntrySource source;
    std::string_view stem;               // source Form: the stem it is made from
    const WordEnding* ending = nullptr;  // source Form: the ending joined to it
    // Source Form: the letters the stem was searched by (what was typed before
    // the ending, or the infinitive a verb form was searched by).
    std::string_view stem_search;
};

// The words of `indexes` that match `letters`, best first. The first index is
// the built-in one (its front part the starter list, its back part the word
// list), the others the user's words; `learned` is the word learned for the
// typed loose key, or null. The words are views of the indexes' texts (and of
// `*learned`), valid while those are. With `complete_only`, only the words
// matched as whole words, in the same order. `walks`, if given, keeps the
// walks of the first index, which must outlive it unchanged.
std::vector<ScoredWord> score_words(std::string_view letters, const std::string* learned,
                                    const std::vector<const LayeredIndex*>& indexes,
                                    bool complete_only = false, WalkCache* walks = nullptr);

// Sorts by score, then by rank, keeping the order of words equal in both.
void sort_scored(std::vector<ScoredWord>& words);

// The candidate list for a plain word: `letters` (ASCII letters) followed by
// `dots` (0 to 2) dots, the text of its as-typed entry, the list size setting,
// the word learned for its loose key (or null), the indexes to search in order
// (as for score_words), whether to compose stem + ending forms, and the
// record of walks for score_words.
std::vector<RankedEntry> rank_suggestions(std::string_view letters, std::size_t dots,
                                          std::string as_typed, unsigned suggestion_count,
                                          const std::string* learned,
                                          const std::vector<const LayeredIndex*>& indexes,
                                          bool word_forms = false, WalkCache* walks = nullptr);

// How many entries a list may have for the suggestion count setting.
std::size_t candidate_limit(unsigned suggestion_count);

}  // namespace vantoli
