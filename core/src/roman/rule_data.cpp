// SPDX-License-Identifier: GPL-3.0-or-later
#include "roman/rule_data.h"

#include "data/embedded_data.h"
#include "data/rule_file.h"
#include "text/utf8.h"

namespace vantoli {
namespace {

Letter read_letter(const json::Record& r) {
    return {r.string("roman"), r.string("unicode")};
}

RuleData read_rule_data(const json::Record& root) {
    RuleData d;
    // Record order is kept and matters: build_scheme_table sorts stably, so of two spellings
    // equally long the earlier one is tried first.
    for (const auto& r : root.array_of_records("consonants"))
        d.consonants.push_back(read_letter(r));
    for (const auto& r : root.array_of_records("vowels")) {
        d.vowels.push_back({r.string("roman"), r.string("unicode"), r.string("sign")});
    }
    for (const auto& r : root.array_of_records("schemes")) {
        SchemeData s;
        s.id = r.string("id");
        for (const auto& m : r.array_of_records("marks"))
            s.marks.push_back(read_letter(m));
        // A scheme may leave this out; its table then has no separator, as with an empty string.
        s.separator = r.optional_string("separator");
        s.visarga = r.string("visarga");
        d.schemes.push_back(std::move(s));
    }
    d.word_keys = root.string("wordKeys");
    return d;
}

}  // namespace

Result<RuleData> parse_roman_rules(std::string_view json_text) {
    return data::parse_rule_file<RuleData>(json_text, "desktop/data/roman-rules.json",
                                           read_rule_data);
}

// The static is built once even when several threads call first. An exception while building
// leaves it unset, so the next call tries again.
const RomanRules& roman_rules() {
    static const RomanRules rules = [] {
        RomanRules r{value_or_throw(parse_roman_rules(data::roman_rules_json)), {}};
        // Decoding first makes a key outside ASCII one entry instead of several bytes.
        for (char32_t c : decode_utf8(r.data.word_keys))
            r.word_keys.insert(c);
        return r;
    }();
    return rules;
}

}  // namespace vantoli
