// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/conversion_mode.h"

#include "data/named_table.h"

namespace vantoli::convert {

// Lookup and name list read the same table, so a mode added to kConversionModes is both found and
// listed.
const NamedMode* find_conversion_mode(std::string_view name) {
    return find_named(std::span<const NamedMode>(kConversionModes), name);
}

std::string conversion_mode_names() {
    return name_list(std::span<const NamedMode>(kConversionModes));
}

}  // namespace vantoli::convert
