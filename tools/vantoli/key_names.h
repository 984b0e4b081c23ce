#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantoli::cli {

// A key press as the engine receives it, without the Caps Lock state.
struct KeyPress {
    std::uint16_t virtual_key = 0;
    std::uint32_t modifiers = 0;  // kModShift, kModCtrlOrAlt
};

// The key press that a KEY argument names: a printable ASCII character, typed
// with its US-keyboard key (with Shift when it needs Shift), or a key name
// such as "enter", "numpad5" or "ctrl+c". None for anything else.
std::optional<KeyPress> parse_key(std::string_view name);

}  // namespace vantoli::cli
