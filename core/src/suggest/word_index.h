#pragma once

#include "suggest/word_record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vantoli {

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
// sorted by key so that matching can share work between keys with a common prefix.
struct WordIndex {
    std::vector<WordEntry> entries;
    std::vector<KeyRef> key_list;
    std::unordered_map<std::string, std::uint32_t> entry_of_word;

    // The entry holding `word`, if any.
    const WordEntry* find(std::string_view word, std::uint32_t* number = nullptr) const;
};

inline constexpr std::size_t kMaxKeyLength = 47;

WordIndex build_word_index(const std::vector<WordRecord>& records);

float letter_weight(char letter);
float substitution_cost(char a, char b);
// The match threshold for a typed loose key of `length` letters.
float match_threshold(std::size_t length);

struct MatchDistance {
    float full;
    float completion;
};
using MatchResult = std::unordered_map<std::uint32_t, MatchDistance>;

// Entries within `threshold` of the typed loose key `typed` (1 to 47 bytes).
MatchResult match_index(const WordIndex& index, std::string_view typed, float threshold);

// The weighted edit distance between a typed strict key and a word's strict key,
// where long vowels typed short cost little and short vowels typed long cost more.
float strict_distance(std::string_view typed, std::string_view key);

}  // namespace vantoli
