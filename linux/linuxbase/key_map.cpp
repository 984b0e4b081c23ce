// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_map.h"

#include "engine/virtual_keys.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <optional>

namespace vantoli::linuxbase {
namespace {

// A virtual key that types nothing and is not a modifier: any key the engine
// does not know ends the word and reaches the program. Keys such as the
// arrows left and right, Home, Delete and F1 become it too: the engine does
// nothing else with them.
constexpr std::uint16_t kUnknownKey = 0xFF;

// The left and right modifier keys the engine lets pass, as Windows numbers them.
constexpr std::uint16_t kRShift = 0xA1;
constexpr std::uint16_t kLControl = 0xA2;
constexpr std::uint16_t kRControl = 0xA3;
constexpr std::uint16_t kLMenu = 0xA4;

struct Named {
    std::uint32_t keyval;
    std::uint16_t virtual_key;
};

// Keys without a character (and the number pad, which types its own digits).
constexpr Named kNamedKeys[] = {
    {XKB_KEY_BackSpace, vk::kBack},
    {XKB_KEY_Tab, vk::kTab},
    {XKB_KEY_ISO_Left_Tab, vk::kTab},
    {XKB_KEY_Return, vk::kReturn},
    {XKB_KEY_KP_Enter, vk::kReturn},
    {XKB_KEY_Escape, vk::kEscape},
    {XKB_KEY_Up, vk::kUp},
    {XKB_KEY_Down, vk::kDown},
    {XKB_KEY_KP_Up, vk::kUp},
    {XKB_KEY_KP_Down, vk::kDown},
    {XKB_KEY_KP_Multiply, vk::kMultiply},
    {XKB_KEY_KP_Add, vk::kAdd},
    {XKB_KEY_KP_Subtract, vk::kSubtract},
    {XKB_KEY_KP_Decimal, vk::kDecimal},
    {XKB_KEY_KP_Divide, vk::kDivide},
    {XKB_KEY_Shift_L, vk::kLShift},
    {XKB_KEY_Shift_R, kRShift},
    {XKB_KEY_Control_L, kLControl},
    {XKB_KEY_Control_R, kRControl},
    {XKB_KEY_Alt_L, kLMenu},
    {XKB_KEY_Alt_R, vk::kRMenu},
    {XKB_KEY_Meta_L, vk::kMenu},
    {XKB_KEY_Meta_R, vk::kMenu},
    {XKB_KEY_ISO_Level3_Shift, vk::kMenu},
    {XKB_KEY_ISO_Level5_Shift, vk::kMenu},
    {XKB_KEY_Mode_switch, vk::kMenu},
    {XKB_KEY_Caps_Lock, vk::kCapital},
    {XKB_KEY_Shift_Lock, vk::kCapital},
    {XKB_KEY_Super_L, vk::kLWin},
    {XKB_KEY_Super_R, vk::kRWin},
    {XKB_KEY_Hyper_L, vk::kLWin},
    {XKB_KEY_Hyper_R, vk::kRWin},
};

std::optional<std::uint16_t> named_key(std::uint32_t keyval) {
    for (const Named& named : kNamedKeys) {
        if (named.keyval == keyval)
            return named.virtual_key;
    }
    if (keyval >= XKB_KEY_KP_0 && keyval <= XKB_KEY_KP_9)
        return static_cast<std::uint16_t>(vk::kNumpad0 + (keyval - XKB_KEY_KP_0));
    return std::nullopt;
}

}  // namespace

KeyPress key_press_for(std::uint32_t keyval, std::uint32_t state) {
    KeyPress input;
    if (state & (kControlMask | kAltMask | kSuperMask | kMetaMask))
        input.modifiers |= kModCtrlOrAlt;
    // Key symbols of printable ASCII are the characters themselves.
    if (keyval >= 0x20 && keyval <= 0x7E) {
        if (const std::optional<UsKey> key = us_key_for(static_cast<char32_t>(keyval))) {
            input.virtual_key = key->virtual_key;
            if (key->shift)
                input.modifiers |= kModShift;
            return input;
        }
    }
    if (state & kShiftMask)
        input.modifiers |= kModShift;
    input.virtual_key = named_key(keyval).value_or(kUnknownKey);
    return input;
}

bool is_switch_key(std::uint32_t keyval, std::uint32_t state) {
    constexpr std::uint32_t kOthers = kShiftMask | kAltMask | kSuperMask | kMetaMask | kHyperMask;
    return (keyval == XKB_KEY_g || keyval == XKB_KEY_G) && (state & kControlMask) &&
           !(state & kOthers);
}

}  // namespace vantoli::linuxbase
