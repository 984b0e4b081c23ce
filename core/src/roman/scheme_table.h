// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/result.h"
#include "roman/rule_data.h"
#include "typing/typing_settings.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vantoli {

enum class RuleKind { Consonant, Vowel, Mark, Visarga };

// A text a rule writes, stored zero-padded to whole blocks so that it is
// copied a block at a time, without a call or a byte loop.
class RuleText {
  public:
    static constexpr std::size_t kBlock = 16;

    RuleText() = default;
    explicit RuleText(std::string_view text) : padded_(text), size_(text.size()) {
        padded_.resize((size_ + kBlock - 1) / kBlock * kBlock);
    }

    std::string_view view() const { return std::string_view(padded_).substr(0, size_); }
    // Writes the text at `put`, which has room for its blocks, and returns its end.
    char* write(char* put) const {
        for (std::size_t i = 0; i < padded_.size(); i += kBlock)
            std::memcpy(put + i, padded_.data() + i, kBlock);
        return put + size_;
    }

  private:
    std::string padded_;
    std::size_t size_ = 0;
};

struct RomanRule {
    std::u32string rest;  // the Roman spelling after its first character
    RuleText text;
    RuleText sign;         // vowels only
    RuleText with_virama;  // consonants only: the letter and a virama, written at once
    std::size_t length;    // of the whole Roman spelling, in characters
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
    // The most UTF-8 bytes the conversion writes for one input character: a
    // character passed through (at most 4), or a rule's longest text shared
    // out over its spelling.
    std::size_t most_bytes_per_char = 4;

    const std::vector<RomanRule>* rules_for(char32_t first) const {
        if (first < 128) {
            const std::vector<RomanRule>& list = ascii_rules[first];
            return list.empty() ? nullptr : &list;
        }
        const auto it = other_rules.find(first);
        return it == other_rules.end() ? nullptr : &it->second;
    }
};

Result<SchemeTable> build_scheme_table(const RuleData& data, std::string_view scheme_id);

// The table of a scheme (any value but the standard one reads as classic, so
// the index stays in range). Both are built together on first use.
const SchemeTable& scheme_table(RomanScheme scheme);

}  // namespace vantoli
