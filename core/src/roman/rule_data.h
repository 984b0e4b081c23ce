// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vantoli {

struct Letter {
    std::string roman;
    std::string unicode;
    bool operator==(const Letter&) const = default;
};

struct Vowel {
    std::string roman;
    std::string unicode;  // independent letter
    std::string sign;     // dependent sign; empty for the inherent "a"
    bool operator==(const Vowel&) const = default;
};

struct SchemeData {
    std::string id;
    std::vector<Letter> marks;
    std::optional<std::string> separator;
    std::string visarga;
    bool operator==(const SchemeData&) const = default;
};

// The record of roman-rules.json.
struct RuleData {
    std::vector<Letter> consonants;
    std::vector<Vowel> vowels;
    std::vector<SchemeData> schemes;
    std::string word_keys;
    bool operator==(const RuleData&) const = default;
};

struct RomanRules {
    RuleData data;
    std::unordered_set<char32_t> word_keys;
};

Result<RuleData> parse_roman_rules(std::string_view json_text);

// The built-in Romanized rules, parsed on first use and shared by every thread.
const RomanRules& roman_rules();

}  // namespace vantoli
