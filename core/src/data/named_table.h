// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Tables of {name, ...} records, as the tools and the page look their modes,
// commands and options up.
namespace vantoli {

// The entry of a table of {name, ...} records with that name, or null.
template <typename Entry>
const Entry* find_named(std::span<const Entry> table, std::string_view name) {
    for (const Entry& entry : table) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// "a, b or c" for a message that lists the names a table knows.
template <typename Entry>
std::string name_list(std::span<const Entry> table) {
    std::string out;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i > 0)
            out += i + 1 == table.size() ? " or " : ", ";
        out += table[i].name;
    }
    return out;
}

}  // namespace vantoli
