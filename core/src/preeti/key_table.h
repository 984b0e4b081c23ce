// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace vantoli::preeti {

enum class Glyph : std::uint8_t { Consonant, Virama, ISign, VowelSign, Mark, Vowel, Reph, Other };

struct Token {
    char32_t ch;  // 0 for a reph
    Glyph cls;
};

Glyph classify(char32_t c);

// The Preeti rules as the converter looks them up, made once: what each key
// and each two-key sequence types, found by the key's code point (an index
// for ASCII) instead of by a text built and hashed for every key.
class KeyTable {
  public:
    // What one key or key pair types. Tokens are slices of one shared store.
    enum class Kind : std::uint8_t { None, Glyphs, Reph };
    struct Entry {
        Kind kind = Kind::None;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct Pair {
        char32_t second;
        Entry entry;
    };

    // The entry of the key `c` (never a pair); nullptr when it has no rule.
    const Entry* single(char32_t c) const {
        if (c < 128)
            return ascii_[c].kind == Kind::None ? nullptr : &ascii_[c];
        const auto it = others_.find(c);
        return it == others_.end() ? nullptr : &it->second;
    }
    // The pairs that start with `c`, in the order they win: the double danda,
    // then the modifier pairs.
    std::span<const Pair> pairs(char32_t c) const {
        if (c < 128)
            return ascii_pairs_[c];
        const auto it = other_pairs_.find(c);
        return it == other_pairs_.end() ? std::span<const Pair>()
                                        : std::span<const Pair>(it->second);
    }
    std::span<const Token> tokens(const Entry& e) const {
        return std::span<const Token>(store_).subspan(e.first, e.count);
    }
    // The most tokens any key or pair types (at least one).
    std::size_t longest_entry() const { return longest_; }

    static const KeyTable& built_in();

  private:
    KeyTable();

    Entry add_tokens(const std::vector<Token>& tokens);

    std::vector<Token> store_;
    std::size_t longest_ = 1;
    std::array<Entry, 128> ascii_{};
    std::unordered_map<char32_t, Entry> others_;
    std::array<std::vector<Pair>, 128> ascii_pairs_;
    std::unordered_map<char32_t, std::vector<Pair>> other_pairs_;
};

}  // namespace vantoli::preeti
