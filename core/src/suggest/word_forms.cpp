// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/word_forms.h"

#include "suggest/spelling_key.h"
#include "suggest/verb_endings.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace vantoli {
namespace {

// A stem of one key letter matches too many words to say which one is meant.
constexpr std::size_t kShortestStemKey = 2;
// A verb ending typed in fewer letters ends too many typed words to be worth
// a search of its own on each of them.
constexpr std::size_t kShortestVerbEnding = 3;

// The ending cost's two parts (see docs/word-data.md, "Word forms", for the
// measurement that chose them).
constexpr float kFormStep = 0.45f;
constexpr float kRarityWeight = 0.05f;

constexpr std::string_view kVirama = "\u094D";

// A consonant typed twice where the stem ends and the ending begins ("kram" +
// "ma", "nepal" + "le") is how people type the geminate that the join makes
// (क्रममा, नेपालले): the stem typed alone, which folds the doubled letter into
// one, is the less likely word. The form then costs this much less, unless
// the letters spell a word of the data as they stand ("dikka" दिक्क, "achamma"
// अचम्म), whose geminate is its own.
constexpr float kDoubledJoinGain = 0.25f;

bool doubled_at_join(std::string_view stem_letters, std::string_view ending_letters) {
    const char c = ending_letters.front();
    return stem_letters.back() == c &&
           std::string_view("aeiouAEIOU").find(c) == std::string_view::npos;
}

bool held(const std::string& word, const std::vector<const LayeredIndex*>& indexes) {
    return std::any_of(indexes.begin(), indexes.end(), [&](const LayeredIndex* index) {
        return index->front.find(word) || index->back.find(word);
    });
}

}  // namespace

std::optional<std::string> join_ending(std::string_view stem, std::string_view ending) {
    if (stem.ends_with(kVirama))
        stem.remove_suffix(kVirama.size());
    if (stem.empty())
        return std::nullopt;
    std::string word;
    word.reserve(stem.size() + ending.size());
    word.append(stem).append(ending);
    return word;
}

float ending_cost(const WordEnding& ending) {
    const float most = static_cast<float>(word_endings().front().uses);
    const float uses = static_cast<float>(std::max(ending.uses, 1u));
    return kFormStep + kRarityWeight * std::log(most / uses);
}

void add_word_forms(std::string_view letters, std::string_view as_typed, const std::string* learned,
                    const std::vector<const LayeredIndex*>& indexes,
                    std::vector<ScoredWord>& words) {
    if (indexes.empty())
        return;
    const std::vector<const LayeredIndex*> builtin{indexes.front()};
    const std::size_t direct = words.size();
    const bool spells_a_word = !as_typed.empty() && held(std::string(as_typed), indexes);
    // A form the data holds stays the data's one entry, but a good stem lifts
    // it: a rare form's place in the list knows less of its use than its stem does.
    std::unordered_map<std::string_view, std::size_t> direct_at;
    bool lifted = false;
    const auto lift_held = [&](const std::string& form, float score) {
        if (direct_at.empty()) {
            for (std::size_t i = 0; i < direct; ++i)
                direct_at.emplace(words[i].word, i);
        }
        const auto at = direct_at.find(form);
        if (at != direct_at.end() && score < words[at->second].score) {
            // Its stem and ending matched the letters whole.
            words[at->second].score = score;
            words[at->second].complete = true;
            lifted = true;
        }
    };
    // Each stem word that `search` matches as a whole word, made into a form.
    const auto compose = [&](std::string_view search, const WordEnding& ending, float cost,
                             bool doubled, const auto& make_form) {
        const std::string search_key = spelling_key(search, KeyKind::Loose);
        for (ScoredWord& stem : score_words(search, nullptr, builtin)) {
            if (!stem.complete)
                continue;
            std::optional<std::string> form = make_form(stem.word);
            if (!form || (learned != nullptr && *form == *learned))
                continue;
            const float score = stem.score + cost - (doubled ? kDoubledJoinGain : 0.0f);
            if (held(*form, indexes)) {
                lift_held(*form, score);
                continue;
            }
            const std::string stem_key = spelling_key(derive_spelling(stem.word), KeyKind::Loose);
            // The inherent vowel people say before an ending ("rela" + "haru")
            // is the stem's own.
            const bool spelt = search_key == stem_key || search_key == stem_key + 'a';
            words.push_back({std::move(*form), score, stem.rank, true, EntrySource::Form,
                             std::move(stem.word), &ending, spelt});
        }
    };
    for (const WordEnding& ending : word_endings()) {
        for (const std::string_view typed : ending.typed) {
            if (letters.size() <= typed.size() || !letters.ends_with(typed))
                continue;
            const std::string_view stem_letters = letters.substr(0, letters.size() - typed.size());
            if (spelling_key(stem_letters, KeyKind::Loose).size() < kShortestStemKey)
                continue;
            compose(stem_letters, ending, ending_cost(ending),
                    !spells_a_word && doubled_at_join(stem_letters, typed),
                    [&](const std::string& stem) { return join_ending(stem, ending.text); });
        }
    }
    // A verb is searched by its infinitive: "garchha" looks for "garnu". Where
    // the letters already spell a word closer than any form can come, the
    // search is not worth its cost.
    const bool spelt =
        std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(direct),
                    [](const ScoredWord& w) { return w.complete && w.score < kFormStep; });
    std::string infinitive;
    for (const VerbEnding& verb : spelt ? std::span<const VerbEnding>() : verb_endings()) {
        for (const std::string_view typed : verb.ending.typed) {
            if (typed.size() < kShortestVerbEnding || letters.size() <= typed.size() ||
                !letters.ends_with(typed))
                continue;
            const std::string_view root = letters.substr(0, letters.size() - typed.size());
            if (!may_type_root(root, verb.root))
                continue;
            infinitive.assign(root).append(infinitive_letters(verb.root));
            compose(infinitive, verb.ending, ending_cost(verb.ending), false,
                    [&](const std::string& stem) { return verb_form(stem, verb); });
        }
    }
    if (words.size() > direct || lifted)
        sort_scored(words);
}

}  // namespace vantoli
