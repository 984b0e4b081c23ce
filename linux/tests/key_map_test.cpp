// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_map.h"

#include "engine/virtual_keys.h"
#include "session/typing_session.h"

#include <gtest/gtest.h>
#include <ibus.h>

namespace vantoli::linuxbase {
namespace {

// Checks how an IBus key symbol and its modifier state become a virtual key with modifiers, and
// what that key then does to a word being typed. The first tests call key_press_for directly and
// read its result back through key_to_char; the later ones pass it on to a TypingSession and look
// at the outcome. The test for the switch key stands apart, since is_switch_key works on the raw
// symbol and state. No daemon takes part: ibus.h gives only constants here.
struct KeyCase {
    std::uint32_t keyval;
    std::uint32_t state;
    std::uint16_t virtual_key;
    std::uint32_t modifiers;
};

TEST(KeyMap, KeySymbolsBecomeTheUsKeysThatTypeThem) {
    // Letters have one virtual key, the capital, so 'a' and 'A' differ only in kModShift. Control
    // and Alt (MOD1) both end up as kModCtrlOrAlt.
    const KeyCase cases[] = {
        {'a', 0, 'A', 0},
        {'A', IBUS_SHIFT_MASK, 'A', kModShift},
        // Caps Lock gave the capital already; the engine must not turn it back.
        {'A', IBUS_LOCK_MASK, 'A', kModShift},
        {'!', IBUS_SHIFT_MASK, '1', kModShift},
        // A layout that types "{" without Shift still types "{".
        {'{', 0, vk::kOem4, kModShift},
        {'.', 0, vk::kOemPeriod, 0},
        {' ', 0, vk::kSpace, 0},
        {'c', IBUS_CONTROL_MASK, 'C', kModCtrlOrAlt},
        {'x', IBUS_MOD1_MASK, 'X', kModCtrlOrAlt},
        {IBUS_KEY_BackSpace, 0, vk::kBack, 0},
        {IBUS_KEY_Return, 0, vk::kReturn, 0},
        {IBUS_KEY_KP_Enter, 0, vk::kReturn, 0},
        {IBUS_KEY_Escape, 0, vk::kEscape, 0},
        {IBUS_KEY_Up, 0, vk::kUp, 0},
        {IBUS_KEY_Down, IBUS_SHIFT_MASK, vk::kDown, kModShift},
        {IBUS_KEY_KP_3, 0, vk::kNumpad0 + 3, 0},
        {IBUS_KEY_KP_Add, 0, vk::kAdd, 0},
        {IBUS_KEY_Shift_L, IBUS_SHIFT_MASK, vk::kLShift, kModShift},
        {IBUS_KEY_Caps_Lock, 0, vk::kCapital, 0},
        {IBUS_KEY_Super_L, 0, vk::kLWin, 0},
    };
    for (const KeyCase& c : cases) {
        const KeyPress press = key_press_for(c.keyval, c.state);
        EXPECT_EQ(press.virtual_key, c.virtual_key) << std::hex << c.keyval;
        EXPECT_EQ(press.modifiers, c.modifiers) << std::hex << c.keyval;
    }
}

TEST(KeyMap, EveryPrintableAsciiSymbolReadsBackAsItself) {
    for (std::uint32_t c = 0x20; c <= 0x7E; ++c) {
        // The state is 0 even for capitals and shifted signs, so Shift has to come from the
        // symbol: 'A' must return with kModShift, or it would read back as 'a'.
        const KeyPress press = key_press_for(c, 0);
        EXPECT_EQ(key_to_char(press.virtual_key, (press.modifiers & kModShift) != 0, false),
                  std::optional<char32_t>(c))
            << c;
    }
}

// The session's outcome for `keyval` pressed while "k" is being typed.
EngineOutcome after_a_word(std::uint32_t keyval) {
    // A new session for each call, so that no key's outcome depends on the key tried before it.
    TypingSession session;
    EXPECT_EQ(session.key(key_press_for('k', 0)).outcome.kind, EngineOutcome::Kind::Update);
    return session.key(key_press_for(keyval, 0)).outcome;
}

// These keys must map to something that gives no character but still ends the word. The "k" typed
// first has to come out as committed text, not be lost.
TEST(KeyMap, OtherKeysEndTheWordWithoutACharacter) {
    for (const std::uint32_t keyval :
         {std::uint32_t{IBUS_KEY_eacute}, std::uint32_t{0x1000915},
          std::uint32_t{IBUS_KEY_dead_acute}, std::uint32_t{IBUS_KEY_Left},
          std::uint32_t{IBUS_KEY_KP_Right}, std::uint32_t{IBUS_KEY_Home},
          std::uint32_t{IBUS_KEY_Delete}, std::uint32_t{IBUS_KEY_Page_Down},
          std::uint32_t{IBUS_KEY_Num_Lock}, std::uint32_t{IBUS_KEY_KP_Separator},
          std::uint32_t{IBUS_KEY_F5}, std::uint32_t{IBUS_KEY_F24}}) {
        const KeyPress press = key_press_for(keyval, 0);
        EXPECT_FALSE(key_to_char(press.virtual_key, (press.modifiers & kModShift) != 0, false));
        const EngineOutcome outcome = after_a_word(keyval);
        EXPECT_EQ(outcome.kind, EngineOutcome::Kind::Commit) << std::hex << keyval;
        EXPECT_FALSE(outcome.text.empty()) << std::hex << keyval;
        // The key itself still reaches the program.
        EXPECT_FALSE(outcome.eaten) << std::hex << keyval;
    }
}

// Shift is pressed in the middle of words to reach capitals; if it ended the word, as the keys
// above do, no such word could be finished.
TEST(KeyMap, ModifierKeysLeaveTheWordAsItIs) {
    for (const std::uint32_t keyval :
         {std::uint32_t{IBUS_KEY_Shift_L}, std::uint32_t{IBUS_KEY_Shift_R},
          std::uint32_t{IBUS_KEY_Control_L}, std::uint32_t{IBUS_KEY_Control_R},
          std::uint32_t{IBUS_KEY_Alt_L}, std::uint32_t{IBUS_KEY_Alt_R},
          std::uint32_t{IBUS_KEY_ISO_Level3_Shift}, std::uint32_t{IBUS_KEY_Caps_Lock},
          std::uint32_t{IBUS_KEY_Super_R}}) {
        EXPECT_EQ(after_a_word(keyval).kind, EngineOutcome::Kind::PassThrough)
            << std::hex << keyval;
    }
}

// Caps Lock is ignored and either case of the letter is accepted, so Shift is told from the state
// and not from the capital: G with Control and Lock switches, G with Control and Shift does not.
TEST(KeyMap, OnlyCtrlGAloneSwitches) {
    EXPECT_TRUE(is_switch_key(IBUS_KEY_g, IBUS_CONTROL_MASK));
    EXPECT_TRUE(is_switch_key(IBUS_KEY_G, IBUS_CONTROL_MASK | IBUS_LOCK_MASK));
    EXPECT_FALSE(is_switch_key(IBUS_KEY_g, 0));
    EXPECT_FALSE(is_switch_key(IBUS_KEY_G, IBUS_CONTROL_MASK | IBUS_SHIFT_MASK));
    EXPECT_FALSE(is_switch_key(IBUS_KEY_g, IBUS_CONTROL_MASK | IBUS_MOD1_MASK));
    EXPECT_FALSE(is_switch_key(IBUS_KEY_h, IBUS_CONTROL_MASK));
}

}  // namespace
}  // namespace vantoli::linuxbase
