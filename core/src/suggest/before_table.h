// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/word_before.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vantoli {

// How much more often words follow a context in running text than they are
// used at all. A context is a kind of word before (the start of a sentence, a
// number, a comma, a word's ending: घरको and सहरको both end in को) or one of
// the commonest words themselves. Each context keeps only its followers that
// it lifts most, as the hash of the word and the lift in sixteenths of a nat,
// so the built-in table is a few small arrays of numbers made when the
// programs are built; a table built at run time owns the same arrays
// (BeforeStorage).
struct BeforeTables {
    std::span<const std::uint32_t> context_hash;   // sorted
    std::span<const std::uint32_t> context_first;  // its first follower; one more than contexts
    std::span<const std::uint32_t> follower_hash;  // sorted within each context
    std::span<const std::uint8_t> follower_lift;   // sixteenths of a nat

    std::size_t context_count() const { return context_hash.size(); }
    std::optional<std::uint32_t> find_context(std::string_view key) const;
    // The lift `word_hash` has after `context`, in sixteenths of a nat; 0 when not kept.
    unsigned lift(std::uint32_t context, std::uint32_t word_hash) const;
};

// The context keys of the kinds of word. None is a word: words start with a letter.
inline constexpr std::string_view kStartContext = "\x01s";
inline constexpr std::string_view kNumberContext = "\x01n";
inline constexpr std::string_view kClauseContext =
    "\x01"
    "c";
inline constexpr std::string_view kComparisonContext = "\x01m";
inline constexpr char kEndingContext = '\x02';  // followed by the ending

// The hash the table files words and contexts by (32-bit FNV-1a).
std::uint32_t before_hash(std::string_view text);

struct BeforeStorage {
    std::vector<std::uint32_t> context_hash;
    std::vector<std::uint32_t> context_first;
    std::vector<std::uint32_t> follower_hash;
    std::vector<std::uint8_t> follower_lift;

    BeforeTables tables() const;
};

// What the table keeps. A kind of word must be seen this often before a word
// to be kept, and a word must be among the `word_contexts` commonest and seen
// as often to be a context of its own; a word's ending is a kind only with
// `endings`. A follower must follow its context this often and be lifted at
// least this much (nats) to be kept; each context keeps its strongest
// followers only (by uses after it times lift). By default the table keeps
// the start of a sentence, a comma and a number alone: on held-out running
// text the commonest words and the endings as contexts made more defaults
// wrong than right (docs/word-data.md, "The word before").
struct BeforeLimits {
    std::uint32_t min_context_uses = 30;
    std::size_t word_contexts = 0;
    bool endings = false;
    std::uint32_t min_pair_uses = 3;
    float min_lift = 0.4f;
    std::size_t kind_followers = 48;
    std::size_t word_followers = 24;
};

// Counts running text (UTF-8, one paragraph or sentence a line) into a table.
BeforeStorage build_before_table(std::string_view running_text, const BeforeLimits& limits = {});

// The table compiled into the program.
BeforeTables embedded_before_tables();

// The contexts of one text before: the word's own and that of its kind.
struct BeforeContext {
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    std::uint32_t word = kNone;
    std::uint32_t kind = kNone;

    bool empty() const { return word == kNone && kind == kNone; }
    bool operator==(const BeforeContext&) const = default;
};

BeforeContext find_before_context(const BeforeTables& tables, std::string_view text_before);

// How much more likely `word` is after the context than anywhere, as the log
// of the ratio in nats (0 when it is not more likely or not known): the word
// before's own lift where the table keeps one, else its kind's.
float before_lift(const BeforeTables& tables, BeforeContext context, std::string_view word);

}  // namespace vantoli
