// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/result.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace vantoli {

// The record of preeti-rules.json; maps are keyed by the key text as written.
struct PreetiRules {
    std::unordered_map<std::string, std::string> glyphs;
    std::unordered_map<std::string, std::string> modifiers;
    std::string reph;
    std::string double_danda;
    std::string word_keys;
    bool operator==(const PreetiRules&) const = default;
};

Result<PreetiRules> parse_preeti_rules(std::string_view json_text);

// The built-in Preeti rules, parsed on first use and shared by every thread.
const PreetiRules& preeti_rules();

}  // namespace vantoli
