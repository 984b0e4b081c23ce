// SPDX-License-Identifier: GPL-3.0-or-later
#include "roman/rule_data.h"
#include "data/embedded_data.h"
#include "data/internal_error.h"
#include "json/strict_json.h"
#include "layouts/traditional.h"
#include "preeti/preeti_rules.h"
#include "roman/scheme_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vantoli {
namespace {

// Rebuilds whole spellings in table order. Rules are stored under their first letter and hold the
// remaining letters in rest, so the first letter is put back here. The casts to char fit because
// the spellings are ASCII. A letter without rules has a null list, which becomes an empty result.
std::vector<std::string> spellings(const SchemeTable& table, char32_t first) {
    std::vector<std::string> out;
    const std::vector<RomanRule>* rules = table.rules_for(first);
    if (rules == nullptr)
        return out;
    for (const RomanRule& r : *rules) {
        std::string s(1, static_cast<char>(first));
        for (char32_t c : r.rest)
            s.push_back(static_cast<char>(c));
        out.push_back(s);
    }
    return out;
}

using List = std::vector<std::string>;

// Longer spellings stand before shorter ones, and equal lengths keep their collection order, as in
// "gh", "gy", "gY", "g". A search that takes the first match relies on this: with "k" in front,
// "ksh" could not be reached.
TEST(SchemeTables, RulesAreTriedLongestFirstInCollectionOrder) {
    const SchemeTable& standard = scheme_table(RomanScheme::Standard);
    const SchemeTable& classic = scheme_table(RomanScheme::Classic);
    EXPECT_EQ(spellings(standard, U'N'), (List{"Ng", "NN", "N"}));
    EXPECT_EQ(spellings(classic, U'N'), (List{"Ng", "N"}));
    EXPECT_EQ(spellings(classic, U'*'), (List{"**", "*"}));
    EXPECT_EQ(spellings(standard, U'*'), List{});
    EXPECT_EQ(spellings(standard, U'k'), (List{"ksh", "kh", "k"}));
    EXPECT_EQ(spellings(standard, U'g'), (List{"gh", "gy", "gY", "g"}));
    // There is no rule for a single c, which is why the converter copies a c that no h follows.
    EXPECT_EQ(spellings(standard, U'c'), (List{"chh", "ch"}));
    EXPECT_EQ(spellings(standard, U'H'), List{"H"});
    EXPECT_EQ(standard.separator, std::nullopt);
    EXPECT_EQ(classic.separator, U'/');
    // Compares addresses, so the unknown value must yield the same table object and not an equal
    // copy.
    EXPECT_EQ(&scheme_table(static_cast<RomanScheme>(5)), &classic)
        << "a scheme value out of range reads as classic";
}

TEST(SchemeTables, RuleKindsAndTexts) {
    const std::vector<RomanRule>& a = *scheme_table(RomanScheme::Standard).rules_for(U'a');
    ASSERT_EQ(a.size(), 4u);  // "aa", "ai", "au" (length 2) before "a"
    EXPECT_EQ(a.back().kind, RuleKind::Vowel);
    // The sign of "a" is empty because a consonant already carries this vowel. Only its virama has
    // to go.
    EXPECT_EQ(a.back().sign.view(), "");
    EXPECT_EQ(a.front().sign.view(), "\u093E");
    const RomanRule& visarga = scheme_table(RomanScheme::Classic).rules_for(U'H')->front();
    EXPECT_EQ(visarga.kind, RuleKind::Visarga);
    EXPECT_EQ(visarga.text.view(), "\u0903");
}

TEST(SchemeTables, MissingSchemeIsAnInternalError) {
    // Works on a copy, so the shared rules that other tests read stay as they are. The first
    // scheme is the standard one; with it erased, the classic one must still build.
    RuleData data = roman_rules().data;
    data.schemes.erase(data.schemes.begin());
    const Result<SchemeTable> t = build_scheme_table(data, "standard");
    EXPECT_FALSE(t.value);
    EXPECT_EQ(t.error, "scheme present in roman-rules.json");
    EXPECT_TRUE(build_scheme_table(data, "classic").value);
    EXPECT_FALSE(build_scheme_table(data, "classi").value) << "ids compare as whole strings";
}

TEST(SchemeTables, NullOrEmptySeparatorMeansNone) {
    // The second scheme is the classic one, whose separator is normally a slash. Both replacements
    // must therefore have an effect: a missing value and an empty text each leave the table
    // without a separator.
    RuleData data = roman_rules().data;
    for (const auto& separator : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        data.schemes[1].separator = separator;
        EXPECT_EQ(build_scheme_table(data, "classic").value->separator, std::nullopt);
    }
}

// The embedded text with one edit applied to its parsed document.
std::string edited(std::string_view text, const std::function<void(json::Value&)>& edit) {
    // The edit is made on the parsed document and written out again as valid JSON. A later failure
    // thus comes from the content of the file and not from its syntax.
    json::Value doc = json::Value::parse(text);
    edit(doc);
    return doc.dump(1);
}

// Removes keys that the readers do not use and compares the complete result with the rules in use.
// A failed parse has no value and would also compare unequal, so the test cannot pass on an error.
TEST(RuleFiles, DocumentationKeysHaveNoEffect) {
    const std::string roman = edited(data::roman_rules_json, [](json::Value& d) {
        d.erase("note");
        d.erase("common");
    });
    EXPECT_EQ(parse_roman_rules(roman).value, roman_rules().data);
    const std::string preeti = edited(data::preeti_rules_json, [](json::Value& d) {
        d.erase("note");
        d.erase("modifierKey");
    });
    EXPECT_EQ(parse_preeti_rules(preeti).value, preeti_rules());
    const std::string layouts = edited(data::layouts_json, [](json::Value& d) { d.erase("note"); });
    EXPECT_EQ(parse_layouts(layouts).value, traditional_map());
}

TEST(RuleFiles, EmbeddedTextsHaveTheirFileLayout) {
    for (std::string_view text :
         {data::roman_rules_json, data::preeti_rules_json, data::layouts_json}) {
        // Stops the test at the first text with a wrong beginning.
        ASSERT_TRUE(text.starts_with("{\r\n \"note\": ")) << text.substr(0, 40);
        EXPECT_TRUE(text.ends_with("}\r\n"));
        EXPECT_EQ(text.find("\n\n"), std::string_view::npos);
        std::size_t lf = 0;
        std::size_t crlf = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\n')
                continue;
            ++lf;
            // The index check keeps the look at the previous character inside the text when a line
            // feed is the first character.
            if (i > 0 && text[i - 1] == '\r')
                ++crlf;
        }
        EXPECT_EQ(lf, crlf) << "every line ends in CRLF";
    }
}

TEST(RuleFiles, PreetiGlyphsCoverEveryKeyButTheModifierAndReph) {
    const PreetiRules& rules = preeti_rules();
    // Walks the 94 printable ASCII characters after the space. The last one is 126, so the final
    // increment gives 127, which still fits a signed char, and the loop ends.
    for (char c = '!'; c <= '~'; ++c) {
        EXPECT_EQ(rules.glyphs.contains(std::string(1, c)), c != 'm' && c != '{') << c;
    }
    // The loop above accounts for 92 of these, 94 less the two exceptions. The other 41 keys are
    // not single printable ASCII characters.
    EXPECT_EQ(rules.glyphs.size(), 133u);
    EXPECT_EQ(rules.modifiers.size(), 6u);
    EXPECT_EQ(rules.reph, "{");
    EXPECT_EQ(rules.double_danda, "..");
    EXPECT_EQ(rules.word_keys.size(), 94u);
    EXPECT_EQ(roman_rules().data.word_keys.size(), 67u);
    EXPECT_EQ(roman_rules().data.consonants.size(), 38u);
    EXPECT_EQ(roman_rules().data.vowels.size(), 11u);
}

// One defect: a name for the failure output, the edit that causes it, and a text the error must
// contain.
struct BadFile {
    const char* name;
    std::function<void(json::Value&)> edit;
    const char* detail;  // part of the reader's description
};

TEST(RuleFiles, DefectsAreInternalErrorsNamingTheFile) {
    // Each row breaks one thing in an otherwise valid document, so the reported detail can be tied
    // to that edit. The edits reach a missing field, a wrong type inside a record, a wrong
    // container and the top level itself.
    const BadFile roman_defects[] = {
        {"missing field", [](json::Value& d) { d.erase("wordKeys"); }, "\"wordKeys\" is missing"},
        {"wrong type", [](json::Value& d) { d["vowels"][2]["sign"] = 3; }, "vowels[2]"},
        {"array expected", [](json::Value& d) { d["consonants"] = "k"; }, "must be an array"},
        {"separator type", [](json::Value& d) { d["schemes"][1]["separator"] = true; },
         "\"separator\""},
        {"record expected", [](json::Value& d) { d["schemes"][0] = 1; }, "expected an object"},
        {"top level", [](json::Value& d) { d = json::Value::array(); }, "top level"},
    };
    for (const BadFile& b : roman_defects) {
        const Result<RuleData> p = parse_roman_rules(edited(data::roman_rules_json, b.edit));
        EXPECT_FALSE(p.value) << b.name;
        EXPECT_TRUE(p.error.starts_with("desktop/data/roman-rules.json is valid: ")) << p.error;
        EXPECT_NE(p.error.find(b.detail), std::string::npos) << b.name << ": " << p.error;
    }
    // The other two readers get one defect each, to show that the error names their own file.
    const Result<PreetiRules> preeti = parse_preeti_rules(
        edited(data::preeti_rules_json, [](json::Value& d) { d["glyphs"]["a"] = 1; }));
    EXPECT_TRUE(preeti.error.starts_with("desktop/data/preeti-rules.json is valid: "))
        << preeti.error;
    const Result<TraditionalMap> layouts =
        parse_layouts(edited(data::layouts_json, [](json::Value& d) { d.erase("traditional"); }));
    EXPECT_TRUE(layouts.error.starts_with("desktop/data/layouts.json is valid: ")) << layouts.error;
}

TEST(RuleFiles, SyntaxErrorsAndRepeatedKeysAreRefused) {
    // The texts are empty, cut off, followed by extra content, or repeat a key. The last one
    // repeats "note", which the reader otherwise skips, so a repeated key is refused even where
    // its value has no use.
    const char* texts[] = {
        "",
        "{",
        "{\"traditional\": {}} trailing",
        "{\"traditional\": {\"a\": \"b\", \"a\": \"c\"}}",
        "{\"traditional\": {}, \"traditional\": {}}",
        "{\"note\": 1, \"note\": 2, \"traditional\": {}}",
    };
    for (const char* text : texts) {
        const Result<TraditionalMap> p = parse_layouts(text);
        EXPECT_FALSE(p.value) << text;
        EXPECT_TRUE(p.error.starts_with("desktop/data/layouts.json is valid: ")) << p.error;
    }
    // Refers to the fourth text by its position, so a new text placed before it would change which
    // error is looked at.
    EXPECT_NE(parse_layouts(texts[3]).error.find("duplicate key \"a\""), std::string::npos);
    const Result<TraditionalMap> ok =
        parse_layouts("{\"traditional\": {\"a\": \"\\u0915\"}, \"x\": [1]}");
    ASSERT_TRUE(ok.value) << ok.error;
    EXPECT_EQ(ok.value->at("a"), "क") << "escapes are allowed, unknown keys skipped";
}

TEST(RuleFiles, ValueOrThrowRaisesTheInternalError) {
    // An empty array is valid JSON but not the object that is needed. The reader reports this as a
    // value with an error text, and value_or_throw turns that into an exception.
    const Result<TraditionalMap> p = parse_layouts("[]");
    EXPECT_THROW(value_or_throw(p), InternalError);
}

}  // namespace
}  // namespace vantoli
