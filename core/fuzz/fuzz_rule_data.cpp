// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as each of the three rule files. Parsing never crashes; a
// refused file names the failed condition, and an accepted one gives tables
// that keep the rules the typing code relies on.
#include "fuzz_check.h"
#include "layouts/traditional.h"
#include "preeti/preeti_rules.h"
#include "roman/rule_data.h"
#include "roman/scheme_table.h"
#include "text/utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace vantoli;
using fuzz::check;

// The parsed value decides which rule applies: with a value the error must be empty, without one
// it must begin with the file's path and " is valid: ". A refused file passes this check and
// returns normally, so callers still test the value before they read it.
template <typename T>
void check_outcome(const Result<T>& parsed, const std::string& file) {
    if (parsed.value) {
        check(parsed.error.empty(), "an accepted file carries no error text");
    } else {
        check(parsed.error.starts_with(file + " is valid: "),
              "a refused file names the condition that failed");
    }
}

// Covers consonants and marks, which are both Letter; vowels also have a sign, so check_roman
// tests them field by field.
bool valid(const Letter& l) {
    return is_valid_utf8(l.roman) && is_valid_utf8(l.unicode);
}

// How many rules the scheme's table should hold. Consonants and vowels come from the shared data,
// marks and the visarga from the one scheme, and a rule with an empty spelling is left out because
// nothing typed could match it. Two spelled consonants, three vowels, one mark and a visarga give
// 2 + 3 + 1 + 1 = 7.
std::size_t spellings(const RuleData& d, const SchemeData& s) {
    const auto spelled = [](const auto& rule) { return !rule.roman.empty(); };
    return static_cast<std::size_t>(
        std::count_if(d.consonants.begin(), d.consonants.end(), spelled) +
        std::count_if(d.vowels.begin(), d.vowels.end(), spelled) +
        std::count_if(s.marks.begin(), s.marks.end(), spelled) + (s.visarga.empty() ? 0 : 1));
}

// Every spelled rule lands in exactly one list, each list longest first.
void check_scheme_table(const RuleData& d, std::string_view id) {
    const Result<SchemeTable> table = build_scheme_table(d, id);
    const auto scheme = std::find_if(d.schemes.begin(), d.schemes.end(),
                                     [&](const SchemeData& s) { return s.id == id; });
    if (scheme == d.schemes.end()) {
        check(!table.value && table.error == "scheme present in roman-rules.json",
              "a missing scheme is the internal error that names it");
        // The table has no value here, so the checks below, which dereference it, must not run.
        return;
    }
    check(table.value.has_value(), "a present scheme gives a table");
    std::size_t rules = 0;
    // Adds to the shared count on each call, so that after all the lists it can be compared with
    // spellings().
    const auto check_list = [&](const std::vector<RomanRule>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The first character selects the list and is not repeated in the rest: "kh" is filed
            // under k with the rest "h" and length 2.
            check(list[i].length == list[i].rest.size() + 1, "a rule's length counts its spelling");
            check(i == 0 || list[i - 1].length >= list[i].length, "rules are longest first");
        }
        rules += list.size();
    };
    for (const std::vector<RomanRule>& list : table.value->ascii_rules)
        check_list(list);
    // Empty lists are ruled out only here; an ASCII character may have a list without rules.
    for (const auto& [first, list] : table.value->other_rules) {
        check(first >= 128 && !list.empty(), "other first characters are beyond ASCII, with rules");
        check_list(list);
    }
    check(rules == spellings(d, *scheme), "every spelled rule is in the table once");
    const std::u32string separator = decode_utf8(scheme->separator.value_or(""));
    // A missing separator and an empty one both give no value; of a longer one only the first
    // character counts.
    check(table.value->separator == (separator.empty() ? std::optional<char32_t>{} : separator[0]),
          "the separator is the first character of the scheme's separator");
}

void check_roman(std::string_view text) {
    const Result<RuleData> parsed = parse_roman_rules(text);
    check_outcome(parsed, "desktop/data/roman-rules.json");
    if (!parsed.value)
        return;
    const RuleData& d = *parsed.value;
    check(std::all_of(d.consonants.begin(), d.consonants.end(), valid), "consonants are UTF-8");
    for (const Vowel& v : d.vowels) {
        check(is_valid_utf8(v.roman) && is_valid_utf8(v.unicode) && is_valid_utf8(v.sign),
              "vowels are UTF-8");
    }
    for (const SchemeData& s : d.schemes) {
        check(std::all_of(s.marks.begin(), s.marks.end(), valid), "marks are UTF-8");
    }
    check(is_valid_utf8(d.word_keys), "word keys are UTF-8");
    // Both names are tried whatever schemes the file holds; check_scheme_table has its own branch
    // for one that is absent.
    check_scheme_table(d, "standard");
    check_scheme_table(d, "classic");
}

// Fits the Preeti maps and the Traditional map alike, as it needs only string keys and values. An
// empty map passes.
template <typename Map>
bool valid_map(const Map& map) {
    return std::all_of(map.begin(), map.end(), [](const auto& entry) {
        return is_valid_utf8(entry.first) && is_valid_utf8(entry.second);
    });
}

void check_preeti(std::string_view text) {
    const Result<PreetiRules> parsed = parse_preeti_rules(text);
    check_outcome(parsed, "desktop/data/preeti-rules.json");
    if (!parsed.value)
        return;
    const PreetiRules& r = *parsed.value;
    check(valid_map(r.glyphs) && valid_map(r.modifiers), "glyphs and modifiers are UTF-8");
    check(is_valid_utf8(r.reph) && is_valid_utf8(r.double_danda) && is_valid_utf8(r.word_keys),
          "the reph, double danda and word keys are UTF-8");
}

void check_layouts(std::string_view text) {
    const Result<TraditionalMap> parsed = parse_layouts(text);
    check_outcome(parsed, "desktop/data/layouts.json");
    if (parsed.value)
        check(valid_map(*parsed.value), "the Traditional map is UTF-8");
}

}  // namespace

// The same bytes go to each parser in turn. A refusal returns only from its own check, so the
// other two still run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_roman(text);
    check_preeti(text);
    check_layouts(text);
    return 0;
}
