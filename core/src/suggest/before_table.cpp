// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/before_table.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace vantoli {
namespace {

// Finds how strongly the text before a word favours that word. find_before_context turns the text
// into up to two positions in a table, one for the word before and one for its kind, and
// before_lift searches the followers at those positions for the candidate's hash. Every search is
// a binary search over sorted hashes, and a position is only good for the table it was found in.
constexpr float kSteps = 16.0f;  // lifts are kept in sixteenths of a nat

}  // namespace

std::uint32_t before_hash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, and
        // Devanagari words would hash differently from platform to platform.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

std::optional<std::uint32_t> BeforeTables::find_context(std::string_view key) const {
    const std::uint32_t h = before_hash(key);
    const auto it = std::lower_bound(context_hash.begin(), context_hash.end(), h);
    if (it == context_hash.end() || *it != h)
        return std::nullopt;
    return static_cast<std::uint32_t>(it - context_hash.begin());
}

unsigned BeforeTables::lift(std::uint32_t context, std::uint32_t word_hash) const {
    // The extra last entry of context_first makes context + 1 valid for the last context too: with
    // {0, 3, 5}, context 1 owns followers 3 and 4.
    const auto first = follower_hash.begin() + static_cast<std::ptrdiff_t>(context_first[context]);
    const auto last = follower_hash.begin() + static_cast<std::ptrdiff_t>(context_first[context + 1]);
    const auto it = std::lower_bound(first, last, word_hash);
    if (it == last || *it != word_hash)
        return 0;
    return follower_lift[static_cast<std::size_t>(it - follower_hash.begin())];
}

BeforeTables BeforeStorage::tables() const {
    // These are views of the vectors, so the storage must outlive them and stay unchanged.
    return {context_hash, context_first, follower_hash, follower_lift};
}

BeforeContext find_before_context(const BeforeTables& tables, std::string_view text_before) {
    const BeforeKey key = before_key(text_before);
    const auto found = [&](std::string_view k) {
        return tables.find_context(k).value_or(BeforeContext::kNone);
    };
    switch (key.kind) {
        case BeforeKind::Start:
            return {BeforeContext::kNone, found(kStartContext)};
        case BeforeKind::Number:
            return {key.word.empty() ? BeforeContext::kNone : found(key.word),
                    found(kNumberContext)};
        case BeforeKind::Clause:
            return {BeforeContext::kNone, found(kClauseContext)};
        case BeforeKind::Comparison:
            return {found(key.word), found(kComparisonContext)};
        case BeforeKind::Word:
            return {found(key.word), found(kEndingContext + std::string(word_ending(key.word)))};
        case BeforeKind::Unknown:
            break;
    }
    return {};
}

float before_lift(const BeforeTables& tables, BeforeContext context, std::string_view word) {
    if (context.empty())
        return 0.0f;
    const std::uint32_t h = before_hash(word);
    int lift = 0;
    if (context.word != BeforeContext::kNone)
        lift = static_cast<int>(tables.lift(context.word, h));
    // The kind is asked only when the word's own context gives nothing, so the two lifts are never
    // added. A stored 24 comes out as 24 / 16 = 1.5 nats.
    if (lift == 0 && context.kind != BeforeContext::kNone)
        lift = static_cast<int>(tables.lift(context.kind, h));
    return static_cast<float>(lift) / kSteps;
}

}  // namespace vantoli
