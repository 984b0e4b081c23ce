// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/key_input.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vantoli::bench {

// The key presses that type `text` (printable ASCII) on a US keyboard in the
// given typing mode, with Nepali on.
std::vector<KeyInput> keystrokes(std::string_view text, TypingMode mode);

}  // namespace vantoli::bench
