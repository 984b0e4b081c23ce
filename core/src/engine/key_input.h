// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typing/typing_settings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vantoli {

// Modifier bits of KeyInput::modifiers.
constexpr std::uint32_t kModShift = 1u << 0;
constexpr std::uint32_t kModCapsLock = 1u << 8;
constexpr std::uint32_t kModCtrlOrAlt = 1u << 16;

// A key as a front end reads it off its platform: a virtual key of a US
// keyboard and the modifier bits above.
struct KeyPress {
    std::uint16_t virtual_key = 0;
    std::uint32_t modifiers = 0;
};

// One key press as the engine takes it: the key, the typing mode and whether
// Nepali is on.
struct KeyInput {
    TypingMode mode = TypingMode::Romanized;
    std::uint16_t virtual_key = 0;
    std::uint32_t modifiers = 0;
    bool nepali_on = true;

    bool shift() const { return (modifiers & kModShift) != 0; }
    bool caps_lock() const { return (modifiers & kModCapsLock) != 0; }
    bool ctrl_or_alt() const { return (modifiers & kModCtrlOrAlt) != 0; }
};

// What one key did.
struct EngineOutcome {
    enum class Kind { PassThrough, Update, Commit };

    Kind kind = Kind::PassThrough;
    std::string text;    // Update: the composition; Commit: the text to insert
    bool eaten = false;  // Commit: false when the key must still reach the host

    static EngineOutcome pass_through() { return {}; }
    static EngineOutcome update(std::string t) { return {Kind::Update, std::move(t), false}; }
    static EngineOutcome commit(std::string t, bool eaten) {
        return {Kind::Commit, std::move(t), eaten};
    }
    bool operator==(const EngineOutcome&) const = default;
};

// The character a key types on a US keyboard with Shift and Caps Lock applied,
// whatever keyboard layout Windows has active; none for keys without one.
std::optional<char32_t> key_to_char(std::uint16_t virtual_key, bool shift, bool caps_lock);

// The main-keyboard key of a US keyboard that types `c` (printable ASCII or the
// space), and whether Shift is held for it: what key_to_char reads back as `c`
// with Caps Lock off. None for any other character.
struct UsKey {
    std::uint16_t virtual_key;
    bool shift;
};
std::optional<UsKey> us_key_for(char32_t c);

}  // namespace vantoli
