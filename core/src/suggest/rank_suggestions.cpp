// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/rank_suggestions.h"

#include "suggest/spelling_key.h"
#include "suggest/spelling_variants.h"
#include "suggest/word_forms.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace vantoli {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The part of a word's score its tier gives (a tenth a tier after the first),
// before the distance of what was typed is added.
float tier_share(std::uint32_t rank) {
    return static_cast<float>(rank / 100000u) * 0.1f;
}

struct Typed {
    std::string loose;
    std::string strict;
    float threshold;
    const std::string* learned;
    bool complete_only;
};

// The matches of `part`, or none when the typed key is too long to match.
MatchResult matches_in(const IndexTables& part, const Typed& typed, WalkCache* walks) {
    if (typed.loose.size() > kMaxKeyLength)
        return {};
    return match_index(part, typed.loose, typed.threshold, walks);
}

// Inserts at the entry's sorted place, because find_match is a binary search. An entry that
// already matched keeps its measured distances.
void add_learned(MatchResult& result, std::uint32_t entry) {
    if (find_match(result, entry) == nullptr) {
        result.insert(
            std::lower_bound(result.begin(), result.end(), entry,
                             [](const EntryMatch& m, std::uint32_t e) { return m.entry < e; }),
            {entry, {kInfinity, kInfinity}});
    }
}

float smallest_strict(const IndexTables& part, std::uint32_t entry, const std::string& typed,
                      float so_far) {
    const std::size_t count = part.strict_key_count(entry);
    for (std::size_t i = 0; i < count; ++i)
        so_far = std::min(so_far, strict_distance(typed, part.strict_key(entry, i)));
    return so_far;
}

// Scores the matches of one index, visiting entries in index order (the front
// part's, then the back part's own) so that candidates equal in score and rank
// come out alike on every platform. `front_source` and `back_source` say
// where each part's words come from.
void score_index(const LayeredIndex& index, const Typed& typed, EntrySource front_source,
                 EntrySource back_source, WalkCache* walks, std::vector<ScoredWord>& out) {
    MatchResult front = matches_in(index.front, typed, walks);
    MatchResult back;
    for (const EntryMatch& m : matches_in(index.back, typed, walks)) {
        const std::uint32_t f = index.front_of(m.entry);
        if (f == LayeredIndex::kNone)
            back.push_back(m);
        else
            front.push_back({f, m.distance});
    }
    if (!index.back_to_front.empty())
        merge_matches(front);
    if (typed.learned != nullptr) {
        if (const std::optional<std::uint32_t> f = index.front.find(*typed.learned))
            add_learned(front, *f);
        else if (const std::optional<std::uint32_t> b = index.back.find(*typed.learned))
            add_learned(back, *b);
    }

    // One entry per match: room for all at once, not a move of every entry
    // each time the vector grows.
    out.reserve(out.size() + front.size() + back.size());
    const auto score = [&](std::string_view word, std::uint32_t rank, MatchDistance distance,
                           EntrySource source, const auto& strict_of) {
        const bool learned = typed.learned != nullptr && word == *typed.learned;
        const bool complete = distance.full <= distance.completion || learned;
        if (typed.complete_only && !complete)
            return;
        const float d = std::min(distance.full, distance.completion);
        float s = tier_share(rank) + d;
        if (d <= typed.threshold)
            s += 0.05f * strict_of();
        if (learned)
            s -= 1.5f;
        out.push_back(
            {word, s, rank, complete, learned ? EntrySource::Learned : source, {}, nullptr, {}});
    };
    for (const EntryMatch& m : front) {
        const std::uint32_t b = index.front_to_back[m.entry];
        std::uint32_t rank = index.front.rank(m.entry);
        if (b != LayeredIndex::kNone)
            rank = std::min(rank, index.back.rank(b) + index.back_rank_shift);
        score(index.front.word(m.entry), rank, m.distance, front_source, [&] {
            const float own = smallest_strict(index.front, m.entry, typed.strict, kInfinity);
            return b == LayeredIndex::kNone ? own
                                            : smallest_strict(index.back, b, typed.strict, own);
        });
    }
    for (const EntryMatch& m : back) {
        score(index.back.word(m.entry), index.back.rank(m.entry) + index.back_rank_shift,
              m.distance, back_source,
              [&] { return smallest_strict(index.back, m.entry, typed.strict, kInfinity); });
    }
}

// Whether the typed letters (`strict`, their strict key) reach the starter
// word `w` through a spelling of its own row: an exact match (no distance
// added to its rank's share) of a key that is not its derived spelling's. The
// row says what those letters mean ("terai" तराई, "chaitra" चैत).
bool typed_as_its_row(const ScoredWord& w, const std::string& strict) {
    return w.source == EntrySource::Starter && w.score == tier_share(w.rank) &&
           spelling_key(derive_spelling(w.word), KeyKind::Strict) != strict;
}

// The word the typed letters spell exactly in the scheme (`exact`) is what the
// typist wrote, so it comes before the other words of the built-in data that
// outrank it, up to the last of them that those letters are a casual writing
// of (is_casual_writing) or reach through its starter row: "lagi" spells लगि,
// but casual typists write लागि so, and "Thulo" ठुलो, as they write ठूलो, so
// लागि and ठूलो stay first; "daaee" (दाई) writes a long vowel that दाइ lacks
// and "bhanne" a consonant that भने lacks, so दाई and भन्ने come first.
// Learned picks and My words stay in front, and a word of the list never
// passes a starter word: the starter rows are the words typists mean most
// ("hello" gives हेलो before हेल्लो).
void put_exact_first(std::vector<ScoredWord>& words, std::string_view exact,
                     std::string_view letters) {
    const auto e = std::find_if(words.begin(), words.end(),
                                [&](const ScoredWord& w) { return w.word == exact; });
    if (e == words.end() || e == words.begin())
        return;
    const std::string strict = spelling_key(letters, KeyKind::Strict);
    auto to = e;
    while (to != words.begin()) {
        const ScoredWord& before = *std::prev(to);
        if (before.source == EntrySource::Learned || before.source == EntrySource::MyWords ||
            (before.source == EntrySource::Starter && e->source != EntrySource::Starter) ||
            is_casual_writing(exact, before.word) || typed_as_its_row(before, strict))
            break;
        --to;
    }
    std::rotate(to, e, std::next(e));
}

// How well a word matched the typed letters: its score, less what a composed
// form adds for its ending ("relaharuma" matches रेलहरूमा as well as "rel"
// matches रेल), so that a form sends the as-typed entry last wherever its stem
// would.
constexpr float kFormClose = 0.8f;
float match_score(const ScoredWord& w) {
    return w.source == EntrySource::Form && w.ending != nullptr ? w.score - ending_cost(*w.ending)
                                                                : w.score;
}

bool has_text(const std::vector<RankedEntry>& list, const std::string& text) {
    return std::any_of(list.begin(), list.end(),
                       [&](const RankedEntry& e) { return e.text == text; });
}

}  // namespace

// A setting of 0 or 1 still gives 2, room for the as-typed text and one word; 5 gives 5 and 20
// gives 9.
std::size_t candidate_limit(unsigned suggestion_count) {
    if (suggestion_count < 3)
        return 2;
    return std::min(suggestion_count, 9u);
}

std::vector<ScoredWord> score_words(std::string_view letters, const std::string* learned,
                                    const std::vector<const LayeredIndex*>& indexes,
                                    bool complete_only, WalkCache* walks) {
    Typed typed{spelling_key(letters, KeyKind::Loose), spelling_key(letters, KeyKind::Strict), 0.0f,
                learned, complete_only};
    typed.threshold = match_threshold(typed.loose.size());

    std::vector<ScoredWord> words;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        score_index(*indexes[i], typed, i == 0 ? EntrySource::Starter : EntrySource::MyWords,
                    i == 0 ? EntrySource::List : EntrySource::MyWords, i == 0 ? walks : nullptr,
                    words);
    }
    sort_scored(words);
    return words;
}

void sort_scored(std::vector<ScoredWord>& words) {
    std::stable_sort(words.begin(), words.end(), [](const ScoredWord& a, const ScoredWord& b) {
        return a.score != b.score ? a.score < b.score : a.rank < b.rank;
    });
}

std::vector<RankedEntry> rank_suggestions(std::string_view letters, std::size_t dots,
                                          std::string as_typed, unsigned suggestion_count,
                                          const std::string* learned,
                                          const std::vector<const LayeredIndex*>& indexes,
                                          bool word_forms, WalkCache* walks) {
    const std::string suffix = dots == 0 ? "" : dots == 1 ? "\u0964" : "\u0965";
    const std::size_t n = spelling_key(letters, KeyKind::Loose).size();
    std::vector<ScoredWord> words = score_words(letters, learned, indexes, false, walks);
    std::deque<std::string> form_texts;  // what the composed forms' views show
    const std::string_view exact =
        as_typed.size() >= suffix.size() && std::string_view(as_typed).ends_with(suffix)
            ? std::string_view(as_typed).substr(0, as_typed.size() - suffix.size())
            : std::string_view();
    if (word_forms)
        add_word_forms(letters, exact, learned, indexes, words, form_texts, walks);
    if (learned != nullptr && std::none_of(words.begin(), words.end(), [&](const ScoredWord& w) {
            return w.word == *learned;
        })) {
        words.insert(words.begin(),
                     {*learned, -kInfinity, 0, true, EntrySource::Learned, {}, nullptr, {}});
    }

    if (!exact.empty())
        put_exact_first(words, exact, letters);

    std::size_t limit = candidate_limit(suggestion_count);
    const bool as_typed_last =
        !words.empty() && n >= 2 && words.front().complete &&
        (words.front().source == EntrySource::Form
             ? match_score(words.front()) <= kFormClose && stem_spelt(words.front())
             : words.front().score <= 0.8f);
    std::vector<RankedEntry> list;
    if (as_typed_last) {
        --limit;
    } else {
        list.push_back({as_typed, true, std::nullopt, 0, EntrySource::Typed, {}, {}});
    }
    for (const ScoredWord& w : words) {
        if (list.size() >= limit)
            break;
        std::string text;
        text.reserve(w.word.size() + suffix.size());
        text.append(w.word).append(suffix);
        if (!has_text(list, text)) {
            list.push_back({std::move(text), false, w.score, w.rank, w.source, std::string(w.stem),
                            w.ending == nullptr ? std::string_view() : w.ending->text});
        }
    }
    if (as_typed_last && !has_text(list, as_typed)) {
        list.push_back({std::move(as_typed), true, std::nullopt, 0, EntrySource::Typed, {}, {}});
    }
    return list;
}

}  // namespace vantoli
