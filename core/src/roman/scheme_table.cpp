// SPDX-License-Identifier: GPL-3.0-or-later
#include "roman/scheme_table.h"

#include "data/internal_error.h"
#include "text/normalize.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>

namespace vantoli {
namespace {

// See RomanRule::plain_nfc; an empty text adds nothing and is plain too.
bool plain_nfc(std::string_view text) {
    const std::u32string chars = decode_utf8(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const int ccc = nfc_quick_class(chars[i]);
        const bool last = i + 1 == chars.size();
        // A letter and its virama pass, since the class above 0 comes last. A virama alone fails,
        // and so does one inside a conjunct; that only makes the converter check its output.
        if (ccc < 0 || (ccc != 0 && (i == 0 || !last)))
            return false;
    }
    return true;
}

// Files one spelling under its first character and raises the table's byte bound to cover its
// longest text. The lists are unsorted until build_scheme_table orders them.
void add_rule(SchemeTable& table, std::string_view roman, std::string text, std::string sign,
              RuleKind kind) {
    const std::u32string chars = decode_utf8(roman);
    // An empty spelling has no first character to file under, and its length would be a divisor of
    // 0 below.
    if (chars.empty())
        return;
    const char32_t first = chars.front();
    std::vector<RomanRule>& list =
        first < 128 ? table.ascii_rules[first] : table.other_rules[first];
    std::string with_virama = kind == RuleKind::Consonant ? text + "\u094D" : std::string();
    const bool plain = plain_nfc(text) && plain_nfc(sign) && plain_nfc(with_virama);
    const std::size_t longest = std::max({text.size(), sign.size(), with_virama.size()});
    // Rounded up, because the converter sizes its buffer by this and writes without checking for
    // room. A one-character consonant whose letter takes 3 bytes gives 6 with its virama; spelled
    // with four characters, it gives (6 + 3) / 4 = 2, which leaves the bound at 4.
    table.most_bytes_per_char =
        std::max(table.most_bytes_per_char, (longest + chars.size() - 1) / chars.size());
    list.push_back({chars.substr(1), RuleText(text), RuleText(sign), RuleText(with_virama),
                    chars.size(), kind, plain});
}

}  // namespace

Result<SchemeTable> build_scheme_table(const RuleData& data, std::string_view scheme_id) {
    const auto scheme = std::find_if(data.schemes.begin(), data.schemes.end(),
                                     [&](const SchemeData& s) { return s.id == scheme_id; });
    if (scheme == data.schemes.end())
        return {std::nullopt, "scheme present in roman-rules.json"};

    SchemeTable table;
    for (const Letter& c : data.consonants)
        add_rule(table, c.roman, c.unicode, {}, RuleKind::Consonant);
    for (const Vowel& v : data.vowels)
        add_rule(table, v.roman, v.unicode, v.sign, RuleKind::Vowel);
    for (const Letter& m : scheme->marks)
        add_rule(table, m.roman, m.unicode, {}, RuleKind::Mark);
    add_rule(table, scheme->visarga, "\u0903", {}, RuleKind::Visarga);
    // The converter takes the first rule that fits, so a spelling must come before its own
    // prefixes: "k" ahead of "kh" would hide it.
    const auto longest_first = [](std::vector<RomanRule>& list) {
        std::stable_sort(list.begin(), list.end(), [](const RomanRule& a, const RomanRule& b) {
            return a.length > b.length;
        });
    };
    for (std::vector<RomanRule>& list : table.ascii_rules)
        longest_first(list);
    for (auto& [first, list] : table.other_rules)
        longest_first(list);
    if (scheme->separator) {
        // Only the first character counts, as the converter compares one character at a time.
        const std::u32string sep = decode_utf8(*scheme->separator);
        if (!sep.empty())
            table.separator = sep.front();
    }
    return {std::move(table), {}};
}

const SchemeTable& scheme_table(RomanScheme scheme) {
    // Both schemes are built by the first call, whichever it asks for, so a failure in either one
    // fails it.
    static const std::array<SchemeTable, 2> tables = [] {
        const RuleData& data = roman_rules().data;
        return std::array<SchemeTable, 2>{
            value_or_throw(build_scheme_table(data, "standard")),
            value_or_throw(build_scheme_table(data, "classic")),
        };
    }();
    return tables[scheme == RomanScheme::Standard ? 0 : 1];
}

}  // namespace vantoli
