// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/key_input.h"

#include <cstdint>

// IBus key events in the engine's terms: the engine reads keys as Windows
// virtual keys on a US keyboard, so a key symbol becomes the key that types it.
namespace vantoli::ibus {

// The virtual key and the Shift state for an X key symbol and the IBus
// modifier state. Printable ASCII symbols become the US key that types them
// (so "!" is Shift+1 whatever Shift the layout needed); keys without a
// character keep Shift as pressed. Symbols the engine has no name for become a
// key without a character, which ends the word being typed.
KeyPress key_press_for(std::uint32_t keyval, std::uint32_t state);

// Ctrl+G alone (Shift, Alt and Super up): the Nepali/English switch.
bool is_switch_key(std::uint32_t keyval, std::uint32_t state);

}  // namespace vantoli::ibus
