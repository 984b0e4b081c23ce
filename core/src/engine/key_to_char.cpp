// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/key_input.h"
#include "engine/virtual_keys.h"

#include <array>
#include <string_view>

namespace vantoli {
namespace {

// The punctuation keys: the character without and with Shift.
struct Punctuation {
    std::uint16_t virtual_key;
    char32_t plain;
    char32_t shifted;
};

constexpr std::array<Punctuation, 11> kPunctuation{{
    {vk::kOem1, U';', U':'},
    {vk::kOemPlus, U'=', U'+'},
    {vk::kOemComma, U',', U'<'},
    {vk::kOemMinus, U'-', U'_'},
    {vk::kOemPeriod, U'.', U'>'},
    {vk::kOem2, U'/', U'?'},
    {vk::kOem3, U'`', U'~'},
    {vk::kOem4, U'[', U'{'},
    {vk::kOem5, U'\\', U'|'},
    {vk::kOem6, U']', U'}'},
    {vk::kOem7, U'\'', U'"'},
}};

// The position is the digit: ")" at 0 belongs to key 0 and "%" at 5 to key 5. Both directions of
// the mapping depend on this order.
constexpr std::u32string_view kShiftedDigits = U")!@#$%^&*(";

}  // namespace

std::optional<char32_t> key_to_char(std::uint16_t key, bool shift, bool caps_lock) {
    if (key == vk::kSpace)
        return U' ';
    if (key >= '0' && key <= '9') {
        // Caps Lock has no effect on digits, nor on the punctuation below.
        return shift ? kShiftedDigits[key - '0'] : static_cast<char32_t>(key);
    }
    if (key >= 'A' && key <= 'Z') {
        // Shift and Caps Lock cancel each other, so a letter is upper case when exactly one of
        // them is on.
        const bool upper = shift != caps_lock;
        // Letter keys have the codes of the capitals, and the small letters lie 32 higher: 65 for
        // "A" becomes 97 for "a".
        return static_cast<char32_t>(upper ? key : key + 32);
    }
    if (key >= vk::kNumpad0 && key <= vk::kNumpad0 + 9) {
        return static_cast<char32_t>(U'0' + (key - vk::kNumpad0));
    }
    // The number pad's signs, like its digits, are the same with and without Shift.
    switch (key) {
        case vk::kMultiply:
            return U'*';
        case vk::kAdd:
            return U'+';
        case vk::kSubtract:
            return U'-';
        case vk::kDecimal:
            return U'.';
        case vk::kDivide:
            return U'/';
        default:
            break;
    }
    for (const Punctuation& p : kPunctuation) {
        if (p.virtual_key == key)
            return shift ? p.shifted : p.plain;
    }
    return std::nullopt;
}

// Signs that the number pad also has come back as main-keyboard keys: "*" is found among the
// shifted digits at 8, giving Shift+8.
std::optional<UsKey> us_key_for(char32_t c) {
    if (c == U' ')
        return UsKey{vk::kSpace, false};
    if (c >= U'a' && c <= U'z')
        return UsKey{static_cast<std::uint16_t>(c - 32), false};
    if (c >= U'A' && c <= U'Z')
        return UsKey{static_cast<std::uint16_t>(c), true};
    if (c >= U'0' && c <= U'9')
        return UsKey{static_cast<std::uint16_t>(c), false};
    // Finding "%" at position 5 gives the key '0' + 5, which is '5', with Shift.
    if (const std::size_t digit = kShiftedDigits.find(c); digit != std::u32string_view::npos) {
        return UsKey{static_cast<std::uint16_t>('0' + digit), true};
    }
    for (const Punctuation& p : kPunctuation) {
        if (c == p.plain)
            return UsKey{p.virtual_key, false};
        if (c == p.shifted)
            return UsKey{p.virtual_key, true};
    }
    // Control characters such as a line feed, and characters outside ASCII, end up here.
    return std::nullopt;
}

}  // namespace vantoli
