// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/word_record.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantoli {

inline constexpr std::size_t kMaxKeyLength = 47;

// The searchable form of a word index: flat arrays that an index built at run
// time owns and that the built-in index keeps as constant data made when the
// programs are built.
struct IndexTables {
    // The keys, sorted by bytes and then by entry. Each key stores only the
    // bytes after those it shares with the key before it; `skip` holds, for
    // each stored byte at depth d of key i, the first key after i that does not
    // begin with key i's first d bytes (where a walk goes when it prunes there).
    std::span<const std::uint32_t> key_entry;
    std::span<const std::uint8_t> key_length;
    std::span<const std::uint8_t> key_shared;
    std::span<const std::uint32_t> key_letters;  // where key i's own bytes start in `letters`
    std::span<const char> letters;
    std::span<const std::uint32_t> skip;

    // The entries: word, rank and strict keys. `word_start`, `strict_start`
    // and `strict_key_start` hold one offset more than they have items.
    std::span<const std::uint32_t> entry_rank;
    std::span<const std::uint32_t> word_start;
    std::span<const char> word_bytes;
    std::span<const std::uint32_t> strict_start;  // entry -> its first strict key
    std::span<const std::uint32_t> strict_key_start;
    std::span<const char> strict_bytes;
    std::span<const std::uint32_t> by_word;  // entry numbers in word byte order

    std::size_t entry_count() const { return entry_rank.size(); }
    std::size_t key_count() const { return key_entry.size(); }
    std::string_view word(std::uint32_t entry) const;
    std::uint32_t rank(std::uint32_t entry) const { return entry_rank[entry]; }
    std::size_t strict_key_count(std::uint32_t entry) const;
    std::string_view strict_key(std::uint32_t entry, std::size_t i) const;
    // The entry holding `word`, if any.
    std::optional<std::uint32_t> find(std::string_view word) const;
    // Key i in full (for tests and tools; the walk never needs it).
    std::string key(std::size_t i) const;
};

// The arrays behind IndexTables, owned.
struct IndexStorage {
    std::vector<std::uint32_t> key_entry;
    std::vector<std::uint8_t> key_length;
    std::vector<std::uint8_t> key_shared;
    std::vector<std::uint32_t> key_letters;
    std::vector<char> letters;
    std::vector<std::uint32_t> skip;
    std::vector<std::uint32_t> entry_rank;
    std::vector<std::uint32_t> word_start;
    std::vector<char> word_bytes;
    std::vector<std::uint32_t> strict_start;
    std::vector<std::uint32_t> strict_key_start;
    std::vector<char> strict_bytes;
    std::vector<std::uint32_t> by_word;

    IndexTables tables() const;
};

struct WordEntry {
    std::string word;
    std::vector<std::string> loose_keys;
    std::vector<std::string> strict_keys;
    std::uint32_t rank = 0;
};

struct KeyRef {
    std::string key;  // 1 to 47 bytes
    std::uint32_t entry = 0;
};

// Words with their spelling keys, and every distinct (loose key, entry) pair
// sorted by key so that matching can share work between keys with a common
// prefix; `storage` holds the same in the form the walk reads.
struct WordIndex {
    std::vector<WordEntry> entries;
    std::vector<KeyRef> key_list;
    IndexStorage storage;

    IndexTables tables() const { return storage.tables(); }
};

WordIndex build_word_index(const std::vector<WordRecord>& records);

// The entries in the byte order of their words: `by_word` as the index holds
// it whenever no two entries have the same word, so that a compact copy of an
// index can leave it out and make it again.
std::vector<std::uint32_t> entries_in_word_order(std::span<const std::uint32_t> word_start,
                                                 std::span<const char> word_bytes);

float letter_weight(char letter);
float substitution_cost(char a, char b);
// The match threshold for a typed loose key of `length` letters.
float match_threshold(std::size_t length);

struct MatchDistance {
    float full;
    float completion;
};
struct EntryMatch {
    std::uint32_t entry;
    MatchDistance distance;
};
// Matched entries in ascending entry order, each once.
using MatchResult = std::vector<EntryMatch>;

// Sorts matches by entry and keeps each entry once, with the smallest full and
// the smallest completion distance of its matches.
void merge_matches(MatchResult& result);

// The match of `entry`, if it matched.
const MatchDistance* find_match(const MatchResult& result, std::uint32_t entry);

class WalkCache;

// Entries within `threshold` of the typed loose key `typed` (1 to 47 bytes).
// With a `cache` (which `index` must outlive unchanged), a walk by letters
// that a recent walk had gives what that one found.
MatchResult match_index(const IndexTables& index, std::string_view typed, float threshold,
                        WalkCache* cache = nullptr);

// The weighted edit distance between a typed strict key and a word's strict key,
// where long vowels typed short cost little and short vowels typed long cost more.
float strict_distance(std::string_view typed, std::string_view key);

}  // namespace vantoli
