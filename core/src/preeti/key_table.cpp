// SPDX-License-Identifier: GPL-3.0-or-later
#include "preeti/key_table.h"

#include "preeti/preeti_rules.h"
#include "text/utf8.h"

#include <algorithm>
#include <string>

namespace vantoli::preeti {
namespace {

// Builds, once, the table that turns Preeti keys into classified glyph tokens. The text of each
// usable rule is decoded and classified, and its tokens are appended to one store, where an entry
// finds them by start and count. ASCII keys index arrays; others go through hash maps.
constexpr char32_t kVirama = 0x094D;
constexpr char32_t kISign = 0x093F;
constexpr char32_t kAa = 0x093E;

std::vector<Token> tokens_of(std::string_view text) {
    std::vector<Token> tokens;
    for (char32_t c : decode_utf8(text))
        tokens.push_back({c, classify(c)});
    return tokens;
}

}  // namespace

// Never gives Glyph::Reph, which no single character stands for; the converter makes that token
// from an entry's kind. Digits such as 0x0966 fall through to Other.
Glyph classify(char32_t c) {
    if ((c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F))
        return Glyph::Consonant;
    if (c == kVirama)
        return Glyph::Virama;
    if (c == kISign)
        return Glyph::ISign;
    if (c == 0x093A || c == 0x093B || c == kAa || (c >= 0x0940 && c <= 0x094C) || c == 0x094E ||
        c == 0x094F || (c >= 0x0955 && c <= 0x0957) || c == 0x0962 || c == 0x0963) {
        return Glyph::VowelSign;
    }
    if (c >= 0x0901 && c <= 0x0903)
        return Glyph::Mark;
    if ((c >= 0x0904 && c <= 0x0914) || c == 0x0960 || c == 0x0961 ||
        (c >= 0x0972 && c <= 0x0977)) {
        return Glyph::Vowel;
    }
    return Glyph::Other;
}

KeyTable::Entry KeyTable::add_tokens(const std::vector<Token>& tokens) {
    Entry e;
    e.kind = Kind::Glyphs;
    // An offset, not a pointer, because the store can move as later entries are added.
    e.first = static_cast<std::uint32_t>(store_.size());
    e.count = static_cast<std::uint32_t>(tokens.size());
    store_.insert(store_.end(), tokens.begin(), tokens.end());
    // The converter sizes its token buffer by this length, so tokens must enter the store only
    // through here.
    longest_ = std::max(longest_, tokens.size());
    return e;
}

KeyTable::KeyTable() {
    const PreetiRules& rules = preeti_rules();
    // Single keys: a reph key is a reph whatever glyph it also has.
    const auto single_entry = [&](char32_t c) -> Entry& {
        return c < 128 ? ascii_[c] : others_[c];
    };
    for (const auto& [key, text] : rules.glyphs) {
        const std::u32string chars = decode_utf8(key);
        if (chars.size() == 1)
            single_entry(chars[0]) = add_tokens(tokens_of(text));
    }
    // Has to follow the glyph loop, whose assignment replaces the whole entry and would set the
    // kind back to Glyphs.
    if (const std::u32string reph = decode_utf8(rules.reph); reph.size() == 1)
        single_entry(reph[0]).kind = Kind::Reph;

    // Key pairs: the double danda wins over a modifier pair of the same keys.
    const auto add_pair = [&](std::string_view key, Entry entry) {
        const std::u32string chars = decode_utf8(key);
        if (chars.size() != 2)
            return;
        std::vector<Pair>& list = chars[0] < 128 ? ascii_pairs_[chars[0]] : other_pairs_[chars[0]];
        list.push_back({chars[1], entry});
    };
    add_pair(rules.double_danda, add_tokens({{0x0965, Glyph::Other}}));
    for (const auto& [key, text] : rules.modifiers)
        add_pair(key, add_tokens(tokens_of(text)));
}

const KeyTable& KeyTable::built_in() {
    static const KeyTable table;
    return table;
}

}  // namespace vantoli::preeti
