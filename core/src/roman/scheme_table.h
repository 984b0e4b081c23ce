#pragma once

#include "data/internal_error.h"
#include "roman/rule_data.h"
#include "typing/typing_settings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vantoli {

enum class RuleKind { Consonant, Vowel, Mark, Visarga };

struct RomanRule {
    std::u32string rest;  // the Roman spelling after its first character
    std::string text;
    std::string sign;         // vowels only
    std::string with_virama;  // consonants only: the letter and a virama, written at once
    std::size_t length;       // of the whole Roman spelling, in characters
    RuleKind kind;
    // Its texts start with a character of combining class 0 and have no other
    // one of a class above 0 than the last: written after one another (or
    // after ASCII) they are always in NFC, which spares checking the output.
    bool plain_nfc = false;
};

struct SchemeTable {
    std::optional<char32_t> separator;
    // First character of a spelling to its rules, longest spelling first: the
    // ASCII characters (which almost every spelling starts with) by index, the
    // others by lookup.
    std::array<std::vector<RomanRule>, 128> ascii_rules;
    std::unordered_map<char32_t, std::vector<RomanRule>> other_rules;

    const std::vector<RomanRule>* rules_for(char32_t first) const {
        if (first < 128) {
            const std::vector<RomanRule>& list = ascii_rules[first];
            return list.empty() ? nullptr : &list;
        }
        const auto it = other_rules.find(first);
        return it == other_rules.end() ? nullptr : &it->second;
    }
};

Parsed<SchemeTable> build_scheme_table(const RuleData& data, std::string_view scheme_id);

// The table of a scheme (any value but the standard one reads as classic, so
// the index stays in range). Both are built together on first use.
const SchemeTable& scheme_table(RomanScheme scheme);

}  // namespace vantoli
