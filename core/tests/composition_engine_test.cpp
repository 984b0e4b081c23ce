// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/composition_engine.h"
#include "engine/virtual_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantoli {
namespace {

using Kind = EngineOutcome::Kind;

constexpr TypingMode kRoman = TypingMode::Romanized;
constexpr TypingMode kTraditional = TypingMode::Traditional;
constexpr TypingMode kPreeti = TypingMode::Preeti;

// A key as the US keyboard types `c`: its virtual key, with Shift where needed.
KeyInput char_key(char c, TypingMode mode = kRoman) {
    const std::optional<UsKey> key = us_key_for(static_cast<unsigned char>(c));
    // A fatal assertion is not allowed in a function that returns a value, so an unknown character
    // is reported here and the key goes out without a virtual key being set.
    EXPECT_TRUE(key) << c;
    KeyInput k;
    k.mode = mode;
    if (key) {
        k.virtual_key = key->virtual_key;
        k.modifiers = key->shift ? kModShift : 0;
    }
    return k;
}

// Builds a key from its virtual key directly, for keys that type no character and for modifiers
// that char_key cannot give.
KeyInput vkey(std::uint16_t key, TypingMode mode = kRoman, std::uint32_t modifiers = 0) {
    KeyInput k;
    k.mode = mode;
    k.virtual_key = key;
    k.modifiers = modifiers;
    return k;
}

// Keeps the settings beside the engine so that type and press send each key in the configured
// mode. The mode travels with every key, and one that differs from the engine's would itself
// switch the mode.
class EngineTest : public testing::Test {
  protected:
    // Suggestions are off at the start of each test, so the expected results do not depend on a
    // word list; the other settings keep their defaults.
    void SetUp() override { configure(TypingSettings{.suggestions = false}); }

    void configure(const TypingSettings& s) {
        settings_ = s;
        engine_.apply_settings(s);
    }
    // Returns one outcome for each character, so back() is the effect of the last key typed.
    std::vector<EngineOutcome> type(std::string_view text) {
        std::vector<EngineOutcome> out;
        for (char c : text)
            out.push_back(engine_.handle_key(char_key(c, settings_.mode)));
        return out;
    }
    EngineOutcome press(std::uint16_t key, std::uint32_t modifiers = 0) {
        return engine_.handle_key(vkey(key, settings_.mode, modifiers));
    }

    TypingSettings settings_;
    CompositionEngine engine_;
};

TEST_F(EngineTest, TypingNamasteUpdatesEveryKeyAndSpaceCommits) {
    const std::vector<EngineOutcome> outcomes = type("namaste");
    // A consonant shows with a halant until a vowel follows: "n" gives न् and the "a" after it
    // gives न. In the same way "st" shows as स्त् until "e" completes it.
    const char* shown[] = {"न्", "न", "नम्", "नम", "नमस्", "नमस्त्", "नमस्ते"};
    ASSERT_EQ(outcomes.size(), 7u);
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i], EngineOutcome::update(shown[i])) << i;
    }
    EXPECT_EQ(engine_.candidates().size(), 1u);
    EXPECT_TRUE(engine_.candidates()[0].as_typed);
    EXPECT_EQ(press(vk::kSpace), EngineOutcome::commit("नमस्ते ", true));
    EXPECT_TRUE(engine_.keys().empty());
    EXPECT_TRUE(engine_.candidates().empty());
}

TEST_F(EngineTest, BackspaceShortensTheWordAndEndsItWhenEmpty) {
    type("nam");
    // Backspace removes a typed key, not a displayed code point: "nam" goes back to "na" and shows
    // न, where deleting only the halant would have left नम.
    EXPECT_EQ(press(vk::kBack), EngineOutcome::update("न"));
    EXPECT_EQ(engine_.keys(), "na");
    engine_.clear();
    type("n");
    // Removing the last key ends the composition with an empty commit rather than an empty update.
    // The next Backspace finds no word and passes through.
    EXPECT_EQ(press(vk::kBack), EngineOutcome::commit("", true));
    EXPECT_EQ(press(vk::kBack), EngineOutcome::pass_through());
}

TEST_F(EngineTest, KeysThatEndTheWord) {
    struct Case {
        const char* name;
        std::uint16_t key;
        std::uint32_t modifiers;
        EngineOutcome expected;
    };
    // The text is the same in each row and only the flag differs: Escape expects true, while the
    // keys that act elsewhere, such as Enter, Tab and the arrows, expect false.
    const Case cases[] = {
        {"escape", vk::kEscape, 0, EngineOutcome::commit("नम्", true)},
        {"enter", vk::kReturn, 0, EngineOutcome::commit("नम्", false)},
        {"tab", vk::kTab, 0, EngineOutcome::commit("नम्", false)},
        {"ctrl+c", 'C', kModCtrlOrAlt, EngineOutcome::commit("नम्", false)},
        {"left", vk::kLeft, 0, EngineOutcome::commit("नम्", false)},
        {"up, one candidate", vk::kUp, 0, EngineOutcome::commit("नम्", false)},
        {"f5", vk::kF1 + 4, 0, EngineOutcome::commit("नम्", false)},
    };
    for (const Case& c : cases) {
        engine_.clear();
        type("nam");
        EXPECT_EQ(press(c.key, c.modifiers), c.expected) << c.name;
        EXPECT_TRUE(engine_.keys().empty()) << c.name;
    }
    // Relies on the last round above having left no open word: the same keys then pass through,
    // Escape included.
    for (const Case& c : cases) {
        EXPECT_EQ(press(c.key, c.modifiers), EngineOutcome::pass_through()) << "empty, " << c.name;
    }
}

TEST_F(EngineTest, PunctuationThatIsNotAWordKeyCommitsWithItself) {
    type("nama");
    EXPECT_EQ(type(",").back(), EngineOutcome::commit("नम,", true));
    // With no open word the character is still committed by the engine, not passed through.
    EXPECT_EQ(type(",").back(), EngineOutcome::commit(",", true));
    type("nama");
    EXPECT_EQ(type("@").back(), EngineOutcome::commit("नम@", true));
    EXPECT_EQ(press(vk::kSpace), EngineOutcome::commit(" ", true));
}

TEST_F(EngineTest, DigitsAndStarAreWordKeys) {
    EXPECT_EQ(type("ka1").back(), EngineOutcome::update("क१"));
    engine_.clear();
    // The star stays a star in the Standard scheme, while in Classic it becomes the anusvara, so
    // "ka*" gives कं.
    EXPECT_EQ(type("*").back(), EngineOutcome::update("*"));
    engine_.clear();
    configure(TypingSettings{.scheme = RomanScheme::Classic, .suggestions = false});
    EXPECT_EQ(type("ka*").back(), EngineOutcome::update("कं"));
}

TEST_F(EngineTest, InsideAnOpenBraceEveryCharacterIsKept) {
    // The space is kept as a key here instead of committing the word. Until the brace closes, the
    // letters after it are shown converted.
    const std::vector<EngineOutcome> outcomes = type("{a b");
    EXPECT_EQ(engine_.keys(), "{a b");
    EXPECT_EQ(outcomes.back(), EngineOutcome::update("{अ ब्"));
    // Closing the brace turns its content back into the literal "a b" and drops both braces. The
    // word stays open, as the update shows, and the comma then commits it.
    EXPECT_EQ(type("}").back(), EngineOutcome::update("a b"));
    EXPECT_EQ(type(",").back(), EngineOutcome::commit("a b,", true));
}

TEST_F(EngineTest, ModifierKeysAloneChangeNothing) {
    type("na");
    for (std::uint16_t key : {vk::kShift, vk::kControl, vk::kMenu, vk::kCapital, vk::kLWin,
                              vk::kRWin, vk::kLShift, vk::kRMenu}) {
        // Shift is pressed in the middle of words to type capitals, so a modifier that ended the
        // word would break ordinary typing.
        EXPECT_EQ(press(key), EngineOutcome::pass_through()) << key;
    }
    EXPECT_EQ(engine_.keys(), "na");
}

TEST_F(EngineTest, NepaliOffTypesCharactersAndCommitsAnOpenWord) {
    KeyInput a = char_key('a');
    // Being off is a property of the key, not of the engine, so the same engine can take keys of
    // both kinds in turn.
    a.nepali_on = false;
    EXPECT_EQ(engine_.handle_key(a), EngineOutcome::commit("a", true));
    KeyInput f5 = vkey(vk::kF1 + 4);
    f5.nepali_on = false;
    EXPECT_EQ(engine_.handle_key(f5), EngineOutcome::pass_through());
    type("na");
    // The open word is committed in Devanagari and the new letter follows unconverted, both in one
    // commit.
    EXPECT_EQ(engine_.handle_key(a), EngineOutcome::commit("नa", true));
}

TEST_F(EngineTest, CopiesTryKeysWithoutChangingTheOriginal) {
    type("nam");
    // The copy must share no composing state with the original; the wants_key test below depends
    // on this for its trial presses.
    CompositionEngine copy = engine_;
    EXPECT_EQ(copy.handle_key(vkey(vk::kSpace)), EngineOutcome::commit("नम् ", true));
    EXPECT_EQ(engine_.keys(), "nam");
    EXPECT_EQ(engine_.display_text(), "नम्");
}

// The test pass of the text service asks wants_key: it must say yes exactly
// when the real press uses the key, in every mode and state, and change nothing.
TEST_F(EngineTest, WantsExactlyTheKeysThatThePressUses) {
    std::vector<std::uint16_t> keys;
    for (std::uint16_t k = 0; k < 0x100; ++k)
        keys.push_back(k);
    // Adds one value beyond the 8-bit range of virtual keys, which must be judged without trouble
    // as well.
    keys.push_back(0x1FF);
    const std::uint32_t modifier_sets[] = {0, kModShift, kModCapsLock, kModCtrlOrAlt,
                                           kModShift | kModCtrlOrAlt};
    for (const TypingMode mode : {kRoman, kTraditional, kPreeti}) {
        // The three states are no word, an open word and an open brace, where keys such as the
        // space are kept instead of ending the word. With 3 modes, on and off, 257 keys and 5
        // modifier sets this makes 23130 presses.
        for (const char* typed : {"", "nam", "{a b"}) {
            for (const bool on : {true, false}) {
                engine_.clear();
                configure(TypingSettings{.mode = mode, .suggestions = false});
                type(typed);
                for (const std::uint16_t key : keys) {
                    for (const std::uint32_t modifiers : modifier_sets) {
                        KeyInput input = vkey(key, mode, modifiers);
                        input.nepali_on = on;
                        const std::string before = engine_.keys();
                        const bool wanted = engine_.wants_key(input);
                        EXPECT_EQ(engine_.keys(), before);
                        // Each press goes to a new copy, so engine_ is in the same state for the
                        // next key and modifier set.
                        CompositionEngine trial = engine_;
                        EXPECT_EQ(wanted, trial.handle_key(input).kind != Kind::PassThrough)
                            << "mode " << static_cast<int>(mode) << ", keys '" << typed << "', key "
                            << key << ", modifiers " << modifiers << ", on " << on;
                    }
                }
            }
        }
    }
    // A mode switch in the key itself is judged as the press would judge it.
    configure(TypingSettings{.mode = kPreeti, .suggestions = false});
    type("sf");
    // The key arrives in Romanized mode while the engine is set to Preeti, so the answer must take
    // the switch into account.
    const KeyInput up = vkey(vk::kUp, kRoman);
    CompositionEngine trial = engine_;
    EXPECT_EQ(engine_.wants_key(up), trial.handle_key(up).kind != Kind::PassThrough);
}

TEST_F(EngineTest, EscapeCommitsAsTypedAndLearnsNothing) {
    // Learning is on, so a missing pick comes from Escape and not from the setting.
    configure(TypingSettings{.suggestions = false, .learn = true});
    type("nam");
    EXPECT_EQ(press(vk::kEscape), EngineOutcome::commit("नम्", true));
    EXPECT_FALSE(engine_.pending_pick().has_value());
}

TEST_F(EngineTest, ChooseCommitsTheChosenEntry) {
    type("gharaa");
    // Choosing returns the text without a trailing space and closes the word, unlike a press of
    // Space.
    EXPECT_EQ(engine_.choose(0), "घरा");
    EXPECT_TRUE(engine_.keys().empty());
    EXPECT_FALSE(engine_.pending_pick().has_value()) << "the default entry teaches nothing";
}

TEST_F(EngineTest, PreetiModeComposesWithoutCandidates) {
    configure(TypingSettings{.mode = kPreeti, .suggestions = false});
    EXPECT_EQ(type("s").back(), EngineOutcome::update("क"));
    EXPECT_EQ(type("f").back(), EngineOutcome::update("का"));
    EXPECT_TRUE(engine_.candidates().empty());
    EXPECT_EQ(press(vk::kSpace), EngineOutcome::commit("का ", true));
    EXPECT_EQ(type("1").back(), EngineOutcome::update("ज्ञ")) << "digits are Preeti word keys";
    // The reph is typed after its letter in Preeti but stored before it, so "{" after "1" puts र्
    // in front of ज्ञ.
    EXPECT_EQ(type("{").back(), EngineOutcome::update("र्ज्ञ"));
}

TEST_F(EngineTest, TraditionalModeCommitsEveryKeyAtOnce) {
    configure(TypingSettings{.mode = kTraditional, .suggestions = false});
    EXPECT_EQ(type("k").back(), EngineOutcome::commit("प", true));
    EXPECT_EQ(type("K").back(), EngineOutcome::commit("फ", true));
    // A vowel sign is committed on its own, without waiting for a consonant, because this mode
    // holds nothing back.
    EXPECT_EQ(type("l").back(), EngineOutcome::commit("ि", true));
    EXPECT_EQ(type("!").back(), EngineOutcome::commit("ज्ञ", true));
    // These two keys give the zero width joiner and non-joiner, written as escapes because they
    // cannot be seen in the source.
    EXPECT_EQ(type("=").back(), EngineOutcome::commit("\u200D", true));
    EXPECT_EQ(type("+").back(), EngineOutcome::commit("\u200C", true));
    EXPECT_EQ(press(vk::kSpace), EngineOutcome::commit(" ", true));
    // The virtual key comes without Shift, yet the result is the फ that a shifted K gives above.
    EXPECT_EQ(press('K', kModCapsLock), EngineOutcome::commit("फ", true))
        << "Caps Lock swaps letters";
    EXPECT_EQ(press('1', kModCapsLock), EngineOutcome::commit("१", true)) << "but not digits";
    const std::pair<std::uint16_t, const char*> numpad[] = {
        {vk::kNumpad0 + 3, "३"}, {vk::kMultiply, "ड"}, {vk::kAdd, "\u200C"},
        {vk::kSubtract, "औ"},    {vk::kDecimal, "।"},  {vk::kDivide, "र"},
    };
    for (const auto& [key, text] : numpad) {
        EXPECT_EQ(press(key), EngineOutcome::commit(text, true)) << key;
    }
    // No word is ever open in this mode, so the editing and movement keys have nothing to end and
    // go through.
    for (std::uint16_t key : {vk::kReturn, vk::kTab, vk::kBack, vk::kLeft, vk::kUp}) {
        EXPECT_EQ(press(key), EngineOutcome::pass_through()) << key;
    }
    EXPECT_EQ(press('C', kModCtrlOrAlt), EngineOutcome::pass_through());
}

TEST_F(EngineTest, SwitchingModeCommitsTheOpenWordFirst) {
    type("nam");
    // One commit carries both parts: नम् from the Romanized word and प, which is "k" in
    // Traditional.
    EXPECT_EQ(engine_.handle_key(char_key('k', kTraditional)), EngineOutcome::commit("नम्प", true));
    type("sf");  // Romanized keys; the next key arrives in Preeti mode and keeps them
    EXPECT_EQ(engine_.handle_key(char_key('f', kPreeti)), EngineOutcome::update("का"));
    EXPECT_TRUE(engine_.preeti());
    EXPECT_TRUE(engine_.candidates().empty());
}

TEST_F(EngineTest, ApplySettingsCopiesTheTypingSettings) {
    // Every value differs from its default, so a field that was not copied would show up in the
    // checks below.
    configure(TypingSettings{.mode = kPreeti,
                             .scheme = RomanScheme::Classic,
                             .suggestions = false,
                             .space_as_typed = true,
                             .suggestion_count = 9,
                             .learn = false});
    EXPECT_TRUE(engine_.preeti());
    EXPECT_EQ(engine_.scheme(), RomanScheme::Classic);
    EXPECT_FALSE(engine_.suggestions());
    EXPECT_TRUE(engine_.space_as_typed());
    EXPECT_EQ(engine_.suggestion_count(), 9u);
    EXPECT_FALSE(engine_.learn());
    // An engine that never received settings must start with the same defaults as TypingSettings.
    const CompositionEngine fresh;
    EXPECT_FALSE(fresh.preeti());
    EXPECT_TRUE(fresh.suggestions());
    EXPECT_TRUE(fresh.learn());
    EXPECT_EQ(fresh.suggestion_count(), 5u);
}

TEST(PlainWord, LettersWithTrailingDotsOnly) {
    // A digit, a dot between letters, or dots without any letter make the word not plain, and so
    // does having no keys at all.
    const std::pair<const char*, bool> cases[] = {
        {"nepal", true}, {"Nepal..", true}, {"ka1", false},
        {"...", false},  {"a.b", false},    {"", false},
    };
    for (const auto& [keys, plain] : cases) {
        // A new engine for each case keeps the keys of one case out of the next.
        CompositionEngine e;
        e.apply_settings(TypingSettings{.suggestions = false});
        for (const char* p = keys; *p; ++p)
            e.handle_key(char_key(*p));
        EXPECT_EQ(e.is_plain_word(), plain) << keys;
    }
}

}  // namespace
}  // namespace vantoli
