// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Windows virtual-key codes the engine interprets (the engine includes no
// platform header, so it names them itself).
namespace vantoli::vk {

constexpr std::uint16_t kBack = 0x08;
constexpr std::uint16_t kTab = 0x09;
constexpr std::uint16_t kReturn = 0x0D;
constexpr std::uint16_t kShift = 0x10;
constexpr std::uint16_t kControl = 0x11;
constexpr std::uint16_t kMenu = 0x12;
constexpr std::uint16_t kCapital = 0x14;
constexpr std::uint16_t kEscape = 0x1B;
constexpr std::uint16_t kSpace = 0x20;
constexpr std::uint16_t kLeft = 0x25;
constexpr std::uint16_t kUp = 0x26;
constexpr std::uint16_t kRight = 0x27;
constexpr std::uint16_t kDown = 0x28;
constexpr std::uint16_t kLWin = 0x5B;
constexpr std::uint16_t kRWin = 0x5C;
// The numpad digits run on from this code, so key_to_char reads 0x60 to 0x69 by their distance
// from it: 0x65 gives '5'.
constexpr std::uint16_t kNumpad0 = 0x60;
constexpr std::uint16_t kMultiply = 0x6A;
constexpr std::uint16_t kAdd = 0x6B;
constexpr std::uint16_t kSeparator = 0x6C;
constexpr std::uint16_t kSubtract = 0x6D;
constexpr std::uint16_t kDecimal = 0x6E;
constexpr std::uint16_t kDivide = 0x6F;
constexpr std::uint16_t kF1 = 0x70;
// kLShift and kRMenu are the two ends of the run of modifier codes that tell left from right;
// kShift, kControl and kMenu do not.
constexpr std::uint16_t kLShift = 0xA0;
constexpr std::uint16_t kRMenu = 0xA5;
// What the OEM keys type depends on the keyboard layout; kPunctuation ties them to US characters.
constexpr std::uint16_t kOem1 = 0xBA;
constexpr std::uint16_t kOemPlus = 0xBB;
constexpr std::uint16_t kOemComma = 0xBC;
constexpr std::uint16_t kOemMinus = 0xBD;
constexpr std::uint16_t kOemPeriod = 0xBE;
constexpr std::uint16_t kOem2 = 0xBF;
constexpr std::uint16_t kOem3 = 0xC0;
constexpr std::uint16_t kOem4 = 0xDB;
constexpr std::uint16_t kOem5 = 0xDC;
constexpr std::uint16_t kOem6 = 0xDD;
constexpr std::uint16_t kOem7 = 0xDE;

// Shift, Ctrl, Alt, Caps Lock and the Windows keys: pressed alone they neither
// type nor move the caret.
constexpr bool is_modifier(std::uint16_t key) {
    return key == kShift || key == kControl || key == kMenu || key == kCapital || key == kLWin ||
           key == kRWin || (key >= kLShift && key <= kRMenu);
}

}  // namespace vantoli::vk
