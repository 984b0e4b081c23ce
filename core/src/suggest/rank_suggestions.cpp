#include "suggest/rank_suggestions.h"

#include "suggest/spelling_key.h"

#include <algorithm>
#include <limits>

namespace vantoli {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct WordCandidate {
    std::string word;
    float score;
    std::uint32_t rank;
    bool complete;
};

struct Typed {
    std::string loose;
    std::string strict;
    float threshold;
    const std::string* learned;
};

// Scores the matches of one index, visiting entries in index order so that
// candidates equal in score and rank come out alike on every platform.
void score_index(const WordIndex& index, const Typed& typed, std::vector<WordCandidate>& out) {
    MatchResult matches;
    if (typed.loose.size() <= kMaxKeyLength) {
        matches = match_index(index, typed.loose, typed.threshold);
    }
    if (typed.learned != nullptr) {
        std::uint32_t number = 0;
        if (index.find(*typed.learned, &number) != nullptr) {
            matches.try_emplace(number, MatchDistance{kInfinity, kInfinity});
        }
    }
    std::vector<std::pair<std::uint32_t, MatchDistance>> ordered(matches.begin(), matches.end());
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, distance] : ordered) {
        const WordEntry& entry = index.entries[number];
        const float d = std::min(distance.full, distance.completion);
        float score = static_cast<float>(entry.rank / 100000u) * 0.1f + d;
        if (d <= typed.threshold) {
            float strict = kInfinity;
            for (const std::string& key : entry.strict_keys) {
                strict = std::min(strict, strict_distance(typed.strict, key));
            }
            score += 0.05f * strict;
        }
        const bool learned = typed.learned != nullptr && entry.word == *typed.learned;
        if (learned)
            score -= 1.5f;
        out.push_back(
            {entry.word, score, entry.rank, distance.full <= distance.completion || learned});
    }
}

bool has_text(const std::vector<RankedEntry>& list, const std::string& text) {
    return std::any_of(list.begin(), list.end(),
                       [&](const RankedEntry& e) { return e.candidate.text == text; });
}

}  // namespace

std::size_t candidate_limit(unsigned suggestion_count) {
    if (suggestion_count < 3)
        return 2;
    return std::min(suggestion_count, 9u);
}

std::vector<RankedEntry> rank_suggestions(std::string_view letters, std::size_t dots,
                                          Candidate as_typed, unsigned suggestion_count,
                                          const std::string* learned,
                                          const std::vector<const WordIndex*>& indexes) {
    const std::string suffix = dots == 0 ? "" : dots == 1 ? "\u0964" : "\u0965";
    Typed typed{spelling_key(letters, KeyKind::Loose), spelling_key(letters, KeyKind::Strict), 0.0f,
                learned};
    const std::size_t n = typed.loose.size();
    typed.threshold = match_threshold(n);

    std::vector<WordCandidate> words;
    for (const WordIndex* index : indexes)
        score_index(*index, typed, words);
    std::stable_sort(words.begin(), words.end(),
                     [](const WordCandidate& a, const WordCandidate& b) {
                         return a.score != b.score ? a.score < b.score : a.rank < b.rank;
                     });
    if (learned != nullptr && std::none_of(words.begin(), words.end(), [&](const WordCandidate& w) {
            return w.word == *learned;
        })) {
        words.insert(words.begin(), {*learned, -kInfinity, 0, true});
    }

    std::size_t limit = candidate_limit(suggestion_count);
    const bool as_typed_last =
        !words.empty() && n >= 2 && words.front().complete && words.front().score <= 0.8f;
    std::vector<RankedEntry> list;
    if (as_typed_last) {
        --limit;
    } else {
        list.push_back({as_typed, std::nullopt, 0});
    }
    for (const WordCandidate& w : words) {
        if (list.size() >= limit)
            break;
        std::string text = w.word + suffix;
        if (!has_text(list, text))
            list.push_back({{std::move(text), false}, w.score, w.rank});
    }
    if (as_typed_last && !has_text(list, as_typed.text)) {
        list.push_back({std::move(as_typed), std::nullopt, 0});
    }
    return list;
}

}  // namespace vantoli
