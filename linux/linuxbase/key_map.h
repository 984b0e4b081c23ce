// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/key_input.h"

#include <cstdint>

// Linux key events in the engine's terms: the engine reads keys as Windows
// virtual keys on a US keyboard, so a key symbol becomes the key that types it.
// IBus and Fcitx 5 both hand over X key symbols with X's modifier bits.
namespace vantoli::linuxbase {

inline constexpr std::uint32_t kShiftMask = 1u << 0;
inline constexpr std::uint32_t kLockMask = 1u << 1;
inline constexpr std::uint32_t kControlMask = 1u << 2;
inline constexpr std::uint32_t kAltMask = 1u << 3;
inline constexpr std::uint32_t kSuperMask = 1u << 26;
inline constexpr std::uint32_t kHyperMask = 1u << 27;
inline constexpr std::uint32_t kMetaMask = 1u << 28;

// The virtual key and the Shift state for an X key symbol and the
// modifier state. Printable ASCII symbols become the US key that types them
// (so "!" is Shift+1 whatever Shift the layout needed); keys without a
// character keep Shift as pressed. Symbols the engine has no name for become a
// key without a character, which ends the word being typed.
KeyPress key_press_for(std::uint32_t keyval, std::uint32_t state);

// Ctrl+G alone (Shift, Alt and Super up): the Nepali/English switch.
bool is_switch_key(std::uint32_t keyval, std::uint32_t state);

}  // namespace vantoli::linuxbase
