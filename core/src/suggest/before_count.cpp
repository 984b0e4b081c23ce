// SPDX-License-Identifier: GPL-3.0-or-later
// Counting running text into the table of the word before: for the build-time
// generator and the measuring tools, never linked into a front end that does not count.
#include "suggest/before_table.h"

#include "text/lines.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <span>
#include <string>

namespace vantoli {
namespace {

constexpr float kPrior = 5.0f;
constexpr float kSteps = 16.0f;  // lifts are kept in sixteenths of a nat

struct Counts {
    std::map<std::string, std::uint32_t> word_uses;
    std::map<std::string, std::map<std::string, std::uint32_t>> pairs;
    std::map<std::string, std::uint32_t> context_uses;
    std::uint64_t words = 0;
};

std::string kind_key(BeforeKey key) {
    switch (key.kind) {
        case BeforeKind::Start:
            return std::string(kStartContext);
        case BeforeKind::Number:
            return std::string(kNumberContext);
        case BeforeKind::Clause:
            return std::string(kClauseContext);
        case BeforeKind::Comparison:
            return std::string(kComparisonContext);
        case BeforeKind::Word:
            return kEndingContext + std::string(word_ending(key.word));
        case BeforeKind::Unknown:
            break;
    }
    return {};
}

std::string kind_of_word(std::string_view word) {
    return kind_key(before_key(std::string(word) + " "));
}

// What follows a number however rarely the running text shows it: the
// counters (दुई जना, तीन वटा) and the postpositions written apart after a
// year or a date (२०८१ मा, १० देखि); each gets at least kGivenLift.
constexpr std::array<std::string_view, 10> kAfterNumber{"वटा",    "ओटा", "जना", "पटक", "बजे",
                                                        "प्रतिशत", "मा",  "को",  "देखि", "सम्म"};
// What a comparison is made with after भन्दा ("than"): कम, बढी, ठूलो...
constexpr std::array<std::string_view, 12> kAfterComparison{
    "कम", "बढी", "धेरै", "थोरै", "ठूलो", "सानो", "राम्रो", "पहिले", "अघि", "पछि", "माथि", "अगाडि"};
// How much they are lifted at least.
constexpr float kGivenLift = 2.0f;

std::span<const std::string_view> given_followers(std::string_view key) {
    if (key == kNumberContext)
        return kAfterNumber;
    if (key == kComparisonContext)
        return kAfterComparison;
    return {};
}

void count(Counts& counts, const std::string& context, const std::string& word) {
    ++counts.context_uses[context];
    ++counts.pairs[context][word];
}

void count_line(std::string_view line, Counts& counts) {
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t length = 0;
        const char32_t c = decode_at(line, i, length);
        if (!starts_word(c)) {
            i += length;
            continue;
        }
        std::size_t end = i + length;
        while (end < line.size()) {
            const char32_t d = decode_at(line, end, length);
            if (!is_word_char(d))
                break;
            end += length;
        }
        const std::string word(line.substr(i, end - i));
        ++counts.word_uses[word];
        ++counts.words;
        const BeforeKey key = before_key(line.substr(0, i));
        if (!key.word.empty())
            count(counts, std::string(key.word), word);
        if (const std::string kind = kind_key(key); !kind.empty())
            count(counts, kind, word);
        i = end;
    }
}

struct Follower {
    std::uint32_t hash;
    float lift;
    float strength;
};

std::uint8_t steps(float nats) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(nats * kSteps), 0L, 255L));
}

}  // namespace

BeforeStorage build_before_table(std::string_view running_text, const BeforeLimits& limits) {
    Counts counts;
    for (std::string_view line : split_lines(running_text))
        count_line(line, counts);
    if (counts.words == 0)
        return {};
    const auto total = static_cast<float>(counts.words);
    const auto share = [&](const std::string& word) {
        return static_cast<float>(counts.word_uses[word]) / total;
    };
    // How many times more often a follower was seen after a context than its
    // share of use (`expected`: times the wider context's ratio) would have
    // it; kPrior uses on both sides keep a few sightings from saying much.
    const auto ratio = [](std::uint32_t n, float expected) {
        return (static_cast<float>(n) + kPrior) / (expected + kPrior);
    };

    // The commonest words, most used first, then by bytes.
    std::vector<std::pair<std::uint32_t, std::string>> common;
    for (const auto& [word, n] : counts.word_uses) {
        const auto it = counts.context_uses.find(word);
        if (it != counts.context_uses.end() && it->second >= limits.min_context_uses)
            common.emplace_back(n, word);
    }
    std::stable_sort(common.begin(), common.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    common.resize(std::min(common.size(), limits.word_contexts));

    struct Context {
        std::vector<Follower> followers;
    };
    std::map<std::uint32_t, Context> contexts;
    const auto keep = [&](const std::string& key, const std::string* kind, std::size_t most) {
        const std::uint32_t uses = counts.context_uses[key];
        Context context;
        for (std::string_view word : given_followers(key))
            context.followers.push_back(
                {before_hash(word), kGivenLift, std::numeric_limits<float>::infinity()});
        for (const auto& [word, n] : counts.pairs[key]) {
            if (n < limits.min_pair_uses)
                continue;
            const float overall = share(word);
            float wider = 1.0f;
            if (kind != nullptr) {
                const auto& after_kind = counts.pairs[*kind];
                const auto it = after_kind.find(word);
                wider = ratio(it == after_kind.end() ? 0 : it->second,
                              static_cast<float>(counts.context_uses[*kind]) * overall);
            }
            const float lift =
                std::log(wider * ratio(n, static_cast<float>(uses) * overall * wider));
            if (lift < limits.min_lift)
                continue;
            const std::uint32_t hash = before_hash(word);
            const auto given = std::find_if(context.followers.begin(), context.followers.end(),
                                            [&](const Follower& f) { return f.hash == hash; });
            if (given != context.followers.end())
                given->lift = std::max(given->lift, lift);
            else
                context.followers.push_back({hash, lift, lift * static_cast<float>(n)});
        }
        std::stable_sort(
            context.followers.begin(), context.followers.end(),
            [](const Follower& a, const Follower& b) { return a.strength > b.strength; });
        context.followers.resize(std::min(context.followers.size(), most));
        if (!context.followers.empty())
            contexts.emplace(before_hash(key), std::move(context));
    };
    for (std::string_view key : {kNumberContext, kComparisonContext}) {
        if (!counts.context_uses.contains(std::string(key)))
            keep(std::string(key), nullptr, limits.kind_followers);
    }
    for (const auto& [key, uses] : counts.context_uses) {
        const bool is_kind = !key.empty() && (key[0] == '\x01' || key[0] == kEndingContext);
        if (!is_kind || (key[0] == kEndingContext && !limits.endings) ||
            (uses < limits.min_context_uses && given_followers(key).empty()))
            continue;
        keep(key, nullptr, limits.kind_followers);
    }
    for (const auto& [n, word] : common) {
        const std::string kind = kind_of_word(word);
        keep(word, contexts.contains(before_hash(kind)) ? &kind : nullptr, limits.word_followers);
    }

    BeforeStorage s;
    s.context_first.push_back(0);
    for (auto& [hash, context] : contexts) {
        std::sort(context.followers.begin(), context.followers.end(),
                  [](const Follower& a, const Follower& b) { return a.hash < b.hash; });
        s.context_hash.push_back(hash);
        for (std::size_t i = 0; i < context.followers.size(); ++i) {
            // Two followers of one hash: the table cannot tell them apart, so it keeps neither.
            const std::uint32_t h = context.followers[i].hash;
            const bool shared =
                (i > 0 && context.followers[i - 1].hash == h) ||
                (i + 1 < context.followers.size() && context.followers[i + 1].hash == h);
            if (shared)
                continue;
            s.follower_hash.push_back(h);
            s.follower_lift.push_back(steps(context.followers[i].lift));
        }
        s.context_first.push_back(static_cast<std::uint32_t>(s.follower_hash.size()));
    }
    return s;
}

}  // namespace vantoli
