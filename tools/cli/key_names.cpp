// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_names.h"

#include "engine/key_input.h"
#include "engine/virtual_keys.h"

#include <array>

namespace vantoli::cli {
namespace {

// Turns the text of a KEY argument into a virtual key and its modifier bits. A one-character name
// goes to the US keyboard lookup; a longer one is compared with a fixed table, then with the
// patterns for number pad digits and for Ctrl with a letter. Matching is exact and case-sensitive,
// so "Enter" or "ctrl+C" gives no value, and the caller has to report it.
struct Named {
    std::string_view name;
    std::uint16_t virtual_key;
    std::uint32_t modifiers = 0;
};

constexpr std::array kNamedKeys{
    Named{"space", vk::kSpace},      Named{"enter", vk::kReturn},
    Named{"tab", vk::kTab},          Named{"backspace", vk::kBack},
    Named{"escape", vk::kEscape},    Named{"up", vk::kUp},
    Named{"down", vk::kDown},        Named{"left", vk::kLeft},
    Named{"right", vk::kRight},      Named{"f5", vk::kF1 + 4},
    Named{"numpad*", vk::kMultiply}, Named{"numpad+", vk::kAdd},
    Named{"numpad-", vk::kSubtract}, Named{"numpad.", vk::kDecimal},
    Named{"numpad/", vk::kDivide},   Named{"shift", vk::kShift, kModShift},
};

std::uint16_t key_code(char c) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(c));
}

// A printable character other than the space, which has its own key name.
std::optional<KeyPress> character_key(char c) {
    // Bytes above '~' fail here whether char is signed (negative, so below '!') or unsigned.
    if (c < '!' || c > '~')
        return std::nullopt;
    const std::optional<UsKey> key = us_key_for(static_cast<unsigned char>(c));
    if (!key)
        return std::nullopt;
    return KeyPress{key->virtual_key, key->shift ? kModShift : 0u};
}

}  // namespace

std::optional<KeyPress> parse_key(std::string_view name) {
    if (name.size() == 1)
        return character_key(name[0]);
    for (const Named& key : kNamedKeys) {
        if (name == key.name)
            return KeyPress{key.virtual_key, key.modifiers};
    }
    if (name.size() == 7 && name.starts_with("numpad") && name[6] >= '0' && name[6] <= '9') {
        // The digit keys of the number pad have consecutive codes: "numpad7" gives kNumpad0 + 7.
        return KeyPress{static_cast<std::uint16_t>(vk::kNumpad0 + (name[6] - '0'))};
    }
    if (name.size() == 6 && name.starts_with("ctrl+") && name[5] >= 'a' && name[5] <= 'z') {
        // Letter keys use the code of the capital letter: for "ctrl+c", 'c' - 'a' + 'A' is 'C',
        // 67.
        return KeyPress{key_code(static_cast<char>(name[5] - 'a' + 'A')), kModCtrlOrAlt};
    }
    return std::nullopt;
}

}  // namespace vantoli::cli
