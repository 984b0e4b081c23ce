/*
 * Translates the text name of a key into the virtual-key code and modifier flags that the engine
 * takes. A one-character name is treated as a character typed on a US keyboard, while longer names
 * go through a table of fixed names and then the numbered patterns for the numeric keypad and Ctrl
 * with a letter. Matching is exact and case-sensitive, and a name that fits nothing gives no key
 * press.
 */
#include "key_names.h"

#include "engine/key_input.h"
#include "engine/virtual_keys.h"

#include <array>

namespace vantoli::cli {
namespace {

struct Named {
    std::string_view name;
    std::uint16_t virtual_key;
    std::uint32_t modifiers = 0;
};

// F5 is written as four after F1 because function-key codes are consecutive. The entry for "shift"
// carries the Shift flag itself, as the modifier counts as held during that press.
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

// The punctuation keys of a US keyboard: the character without and with Shift.
struct Punctuation {
    char plain;
    char shifted;
    std::uint16_t virtual_key;
};

constexpr std::array kPunctuation{
    Punctuation{';', ':', vk::kOem1},      Punctuation{'=', '+', vk::kOemPlus},
    Punctuation{',', '<', vk::kOemComma},  Punctuation{'-', '_', vk::kOemMinus},
    Punctuation{'.', '>', vk::kOemPeriod}, Punctuation{'/', '?', vk::kOem2},
    Punctuation{'`', '~', vk::kOem3},      Punctuation{'[', '{', vk::kOem4},
    Punctuation{'\\', '|', vk::kOem5},     Punctuation{']', '}', vk::kOem6},
    Punctuation{'\'', '"', vk::kOem7},
};

// The position of a character is the digit it shares a key with: '%' is at index 5, so it becomes
// the key '5' with Shift, and ')' at index 0 becomes '0'.
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

// Letter and digit keys have the ASCII codes of 'A' to 'Z' and '0' to '9' as their virtual-key
// codes, so callers must pass capitals: 'a' is changed to 'A' first.
std::uint16_t key_code(char c) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(c));
}

std::optional<KeyPress> character_key(char c) {
    if (c >= 'a' && c <= 'z')
        return KeyPress{key_code(static_cast<char>(c - 'a' + 'A'))};
    if (c >= 'A' && c <= 'Z')
        return KeyPress{key_code(c), kModShift};
    if (c >= '0' && c <= '9')
        return KeyPress{key_code(c)};
    if (const std::size_t digit = kShiftedDigits.find(c); digit != std::string_view::npos) {
        return KeyPress{key_code(static_cast<char>('0' + digit)), kModShift};
    }
    for (const Punctuation& p : kPunctuation) {
        if (c == p.plain)
            return KeyPress{p.virtual_key};
        if (c == p.shifted)
            return KeyPress{p.virtual_key, kModShift};
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyPress> parse_key(std::string_view name) {
    if (name.size() == 1)
        return character_key(name[0]);
    for (const Named& key : kNamedKeys) {
        if (name == key.name)
            return KeyPress{key.virtual_key, key.modifiers};
    }
    // The length test runs first, so index 6 is read only when it exists. "numpad5" gives kNumpad0
    // + 5, while "numpad10" is too long and gives none.
    if (name.size() == 7 && name.starts_with("numpad") && name[6] >= '0' && name[6] <= '9') {
        return KeyPress{static_cast<std::uint16_t>(vk::kNumpad0 + (name[6] - '0'))};
    }
    // "ctrl+c" gives the code of 'C' without the Shift flag; "ctrl+C" does not match.
    if (name.size() == 6 && name.starts_with("ctrl+") && name[5] >= 'a' && name[5] <= 'z') {
        return KeyPress{key_code(static_cast<char>(name[5] - 'a' + 'A')), kModCtrlOrAlt};
    }
    return std::nullopt;
}

}  // namespace vantoli::cli
