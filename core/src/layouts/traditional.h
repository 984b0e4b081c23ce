// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/result.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace vantoli {

// The "traditional" object of layouts.json: one key character to its text.
using TraditionalMap = std::unordered_map<std::string, std::string>;

Result<TraditionalMap> parse_layouts(std::string_view json_text);

// The built-in Traditional layout, parsed on first use and shared by every thread.
const TraditionalMap& traditional_map();

// The text the Traditional layout types for key character `c`, or `c` itself
// when the layout has no entry for it.
std::string traditional_text(char32_t c);

}  // namespace vantoli
