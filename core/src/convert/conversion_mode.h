// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vantoli::convert {

// What a text is converted from.
enum class ConversionMode { Roman, RomanClassic, Preeti, Traditional };

struct NamedMode {
    std::string_view name;
    ConversionMode mode;
};

// The names `vantoli convert --from` and the typing page's converter know, in
// the order the tool's help lists them.
inline constexpr std::array kConversionModes{
    NamedMode{"roman", ConversionMode::Roman},
    NamedMode{"roman-classic", ConversionMode::RomanClassic},
    NamedMode{"preeti", ConversionMode::Preeti},
    NamedMode{"traditional", ConversionMode::Traditional},
};

// The mode of that name, or null.
const NamedMode* find_conversion_mode(std::string_view name);
// "roman, roman-classic, preeti or traditional", for a message about a name
// that is none of them.
std::string conversion_mode_names();

}  // namespace vantoli::convert
