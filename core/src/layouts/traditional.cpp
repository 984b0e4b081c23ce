// SPDX-License-Identifier: GPL-3.0-or-later
#include "layouts/traditional.h"

#include "data/embedded_data.h"
#include "data/rule_file.h"
#include "text/utf8.h"

namespace vantoli {

// Reads the "traditional" object of the layout JSON into a hash map and looks up key characters in
// it. The built-in map is made from embedded text on first use. Keys are stored as UTF-8 text, so
// a lookup first encodes its code point the same way.
Result<TraditionalMap> parse_layouts(std::string_view json_text) {
    return data::parse_rule_file<TraditionalMap>(
        json_text, "desktop/data/layouts.json", [](const json::Record& root) {
            TraditionalMap map;
            for (auto& [key, text] : root.string_map("traditional"))
                map.emplace(key, text);
            return map;
        });
}

const TraditionalMap& traditional_map() {
    static const TraditionalMap map = value_or_throw(parse_layouts(data::layouts_json));
    return map;
}

std::string traditional_text(char32_t c) {
    std::string key;
    append_utf8(key, c);
    const TraditionalMap& map = traditional_map();
    const auto it = map.find(key);
    return it == map.end() ? key : it->second;
}

}  // namespace vantoli
