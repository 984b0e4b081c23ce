// SPDX-License-Identifier: GPL-3.0-or-later
#include "preeti/preeti_rules.h"

#include "data/embedded_data.h"
#include "data/rule_file.h"

namespace vantoli {
namespace {

// Maps the JSON text of the Preeti rules onto a PreetiRules record. Every member is required: the
// reader asks json::Record for each, which throws when one is missing or of the wrong type. The
// built-in rules go through the same parser, once, on first use.
PreetiRules read_preeti_rules(const json::Record& root) {
    PreetiRules r;
    for (auto& [key, text] : root.string_map("glyphs"))
        r.glyphs.emplace(key, text);
    for (auto& [key, text] : root.string_map("modifiers"))
        r.modifiers.emplace(key, text);
    r.reph = root.string("reph");
    r.double_danda = root.string("doubleDanda");
    r.word_keys = root.string("wordKeys");
    return r;
}

}  // namespace

Result<PreetiRules> parse_preeti_rules(std::string_view json_text) {
    return data::parse_rule_file<PreetiRules>(json_text, "desktop/data/preeti-rules.json",
                                              read_preeti_rules);
}

const PreetiRules& preeti_rules() {
    static const PreetiRules rules = value_or_throw(parse_preeti_rules(data::preeti_rules_json));
    return rules;
}

}  // namespace vantoli
