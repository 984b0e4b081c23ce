// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/key_input.h"

#include <optional>
#include <string_view>

namespace vantoli::cli {

// The key press (without the Caps Lock state) that a KEY argument names: a printable ASCII
// character, typed with its US-keyboard key (with Shift when it needs Shift), or a key name such as
// "enter", "numpad5" or "ctrl+c". None for anything else.
std::optional<KeyPress> parse_key(std::string_view name);

}  // namespace vantoli::cli
