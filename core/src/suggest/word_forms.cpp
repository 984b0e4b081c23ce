// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/word_forms.h"

#include "suggest/spelling_key.h"
#include "suggest/verb_endings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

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

// The texts of `word` in the indexes that hold it, as the search's matches
// show them: the front part's where it has the word, else the back part's.
// An index's entry is one text, so the view's bytes say which entry it is.
std::vector<std::string_view> held_texts(std::string_view word,
                                         const std::vector<const LayeredIndex*>& indexes) {
    std::vector<std::string_view> texts;
    for (const LayeredIndex* index : indexes) {
        if (const std::optional<std::uint32_t> f = index->front.find(word))
            texts.push_back(index->front.word(*f));
        else if (const std::optional<std::uint32_t> b = index->back.find(word))
            texts.push_back(index->back.word(*b));
    }
    return texts;
}

using TextAt = std::pair<const char*, std::size_t>;

TextAt text_at(std::string_view text) {
    return {text.data(), text.size()};
}

bool before(const TextAt& a, const TextAt& b) {
    return std::less<>()(a.first, b.first) || (a.first == b.first && a.second < b.second);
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

bool stem_spelt(const ScoredWord& form) {
    const std::string search_key = spelling_key(form.stem_search, KeyKind::Loose);
    const std::string stem_key = spelling_key(derive_spelling(form.stem), KeyKind::Loose);
    return search_key == stem_key || search_key == stem_key + 'a';
}

float ending_cost(const WordEnding& ending) {
    const float most = static_cast<float>(word_endings().front().uses);
    const float uses = static_cast<float>(std::max(ending.uses, 1u));
    return kFormStep + kRarityWeight * std::log(most / uses);
}

void add_word_forms(std::string_view letters, std::string_view as_typed, const std::string* learned,
                    const std::vector<const LayeredIndex*>& indexes, std::vector<ScoredWord>& words,
                    std::deque<std::string>& form_texts, WalkCache* walks) {
    if (indexes.empty())
        return;
    const std::vector<const LayeredIndex*> builtin{indexes.front()};
    const std::size_t direct = words.size();
    const bool spells_a_word = !as_typed.empty() && !held_texts(as_typed, indexes).empty();
    // A form the data holds stays the data's one entry, but a good stem lifts
    // it: a rare form's place in the list knows less of its use than its stem does.
    // The direct entries by where their texts are, each text with its first
    // place in the list (a word in two indexes is two texts).
    std::vector<std::pair<TextAt, std::size_t>> direct_at;
    bool lifted = false;
    const auto lift_held = [&](const std::vector<std::string_view>& texts, float score) {
        if (direct_at.empty()) {
            direct_at.reserve(direct);
            for (std::size_t i = 0; i < direct; ++i)
                direct_at.emplace_back(text_at(words[i].word), i);
            std::stable_sort(direct_at.begin(), direct_at.end(),
                             [](const auto& a, const auto& b) { return before(a.first, b.first); });
        }
        std::size_t first = direct;
        for (const std::string_view text : texts) {
            const TextAt key = text_at(text);
            const auto at = std::lower_bound(
                direct_at.begin(), direct_at.end(), key,
                [](const auto& item, const TextAt& k) { return before(item.first, k); });
            if (at != direct_at.end() && at->first == key)
                first = std::min(first, at->second);
        }
        if (first < direct && score < words[first].score) {
            // Its stem and ending matched the letters whole.
            words[first].score = score;
            words[first].complete = true;
            lifted = true;
        }
    };
    // Each stem word that `search` matches as a whole word, made into a form.
    const auto compose = [&](std::string_view search, const WordEnding& ending, float cost,
                             bool doubled, const auto& make_form) {
        for (const ScoredWord& stem : score_words(search, nullptr, builtin, true, walks)) {
            std::optional<std::string> form = make_form(stem.word);
            if (!form || (learned != nullptr && *form == *learned))
                continue;
            const float score = stem.score + cost - (doubled ? kDoubledJoinGain : 0.0f);
            const std::vector<std::string_view> texts = held_texts(*form, indexes);
            if (!texts.empty()) {
                lift_held(texts, score);
                continue;
            }
            words.push_back({form_texts.emplace_back(std::move(*form)), score, stem.rank, true,
                             EntrySource::Form, stem.word, &ending, search});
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
                    [&](std::string_view stem) { return join_ending(stem, ending.text); });
        }
    }
    // A verb is searched by its infinitive: "garchha" looks for "garnu". Where
    // the letters already spell a word closer than any form can come, the
    // search is not worth its cost.
    const bool spelt =
        std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(direct),
                    [](const ScoredWord& w) { return w.complete && w.score < kFormStep; });
    for (const VerbEnding& verb : spelt ? std::span<const VerbEnding>() : verb_endings()) {
        for (const std::string_view typed : verb.ending.typed) {
            if (typed.size() < kShortestVerbEnding || letters.size() <= typed.size() ||
                !letters.ends_with(typed))
                continue;
            const std::string_view root = letters.substr(0, letters.size() - typed.size());
            if (!may_type_root(root, verb.root))
                continue;
            // Kept for the forms' views of what their stems were searched by.
            const std::string& infinitive =
                form_texts.emplace_back(std::string(root).append(infinitive_letters(verb.root)));
            compose(infinitive, verb.ending, ending_cost(verb.ending), false,
                    [&](std::string_view stem) { return verb_form(stem, verb); });
        }
    }
    if (words.size() > direct || lifted)
        sort_scored(words);
}

}  // namespace vantoli
