// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/word_index.h"

#include <cstdint>
#include <string_view>

namespace vantoli {

// The built-in word data: the starter list and the word list, each with its
// index as it was made when the programs were built.
struct BuiltinWords {
    std::string_view starter_text;
    IndexTables starter;
    IndexTables list;
    // The position of the list's first line: its ranks assume the list behind
    // `starter_text`.
    std::uint32_t list_first_position = 0;
};

// Constant data compiled into the program; nothing is built at run time.
BuiltinWords embedded_builtin_words();

}  // namespace vantoli
