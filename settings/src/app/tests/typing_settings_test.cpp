// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on the Typing and Suggestions pages: every click writes all six typing values
// and updates the enabled states and the note above the suggestion options.
#include "settings_driver.h"
#include "test_paths.h"

#include "store/settings_write.h"

#include <gtest/gtest.h>

#include <array>

namespace vantoli::app::testing {
namespace {

// Mode, Scheme, Suggestions, SpaceAsTyped, SuggestionCount, Learn as stored.
using Stored = std::array<std::optional<std::uint32_t>, 6>;

// Clicks through the typing controls of a running settings program and compares the registry, the
// enabled and checked states and the note with what each click should give. The fixture clears the
// stored settings before and after each test, so every test begins with nothing stored. One test
// walks through a table of clicks from the defaults; the other starts from stored values, some of
// them outside the set that the controls can show, and checks how they are displayed and saved
// back. A value missing from the registry is an empty optional, so it differs from a stored 0.
Stored stored_values() {
    return {store::read_dword(store::kMode),
            store::read_dword(store::kScheme),
            store::read_dword(store::kSuggestions),
            store::read_dword(store::kSpaceAsTyped),
            store::read_dword(store::kSuggestionCount),
            store::read_dword(store::kLearn)};
}

Stored all_six(std::uint32_t mode, std::uint32_t scheme, std::uint32_t suggestions,
               std::uint32_t space, std::uint32_t count, std::uint32_t learn) {
    return {mode, scheme, suggestions, space, count, learn};
}

constexpr const char* kNote = "Suggestions are for Romanized typing (Typing page).";

// The reset comes before the program starts, since the program reads its settings at startup, and
// again afterwards so nothing leaks into the next test.
class TypingSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_settings_and_files(); }
    void TearDown() override { reset_settings_and_files(); }
};

TEST_F(TypingSettingsTest, EveryClickWritesAllSixValues) {
    SettingsProcess program(settings_exe());
    HWND w = program.window();
    ASSERT_NE(w, nullptr);
    // Stored{} holds six empty optionals, so this fails if even one default was written at
    // startup.
    EXPECT_EQ(stored_values(), Stored{}) << "opening the window writes nothing";

    struct Step {
        int page;
        int control;
        Stored stored;
        bool scheme_enabled;   // 210 and 211
        bool options_enabled;  // 310, 311, 320, 321, 322
        const char* note;      // control 600
        std::array<int, 2> checked;
        std::array<int, 2> unchecked;
    };
    // The steps build on each other, so their order matters: each row expects the controls as the
    // rows above left them. Control 300, for example, is clicked twice, first turning suggestions
    // off and then on again. Rows moved or added in between change the expected values of those
    // below.
    const Step steps[] = {
        {0, 201, all_six(1, 0, 1, 0, 5, 1), false, true, kNote, {201, 210}, {200, 202}},
        {0, 202, all_six(2, 0, 1, 0, 5, 1), false, true, kNote, {202, 210}, {200, 201}},
        {0, 200, all_six(0, 0, 1, 0, 5, 1), true, true, "", {200, 210}, {201, 202}},
        {0, 211, all_six(0, 1, 1, 0, 5, 1), true, true, "", {211, 200}, {210, 201}},
        {0, 210, all_six(0, 0, 1, 0, 5, 1), true, true, "", {210, 200}, {211, 202}},
        {1, 300, all_six(0, 0, 0, 0, 5, 1), true, false, "", {310, 321}, {300, 311}},
        {1, 300, all_six(0, 0, 1, 0, 5, 1), true, true, "", {300, 310}, {311, 320}},
        {1, 311, all_six(0, 0, 1, 1, 5, 1), true, true, "", {311, 321}, {310, 322}},
        {1, 310, all_six(0, 0, 1, 0, 5, 1), true, true, "", {310, 321}, {311, 320}},
        {1, 320, all_six(0, 0, 1, 0, 3, 1), true, true, "", {320, 330}, {321, 322}},
        {1, 322, all_six(0, 0, 1, 0, 9, 1), true, true, "", {322, 330}, {320, 321}},
        {1, 321, all_six(0, 0, 1, 0, 5, 1), true, true, "", {321, 330}, {320, 322}},
        {1, 330, all_six(0, 0, 1, 0, 5, 0), true, true, "", {321, 300}, {330, 320}},
        {1, 330, all_six(0, 0, 1, 0, 5, 1), true, true, "", {330, 300}, {320, 322}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("click " + std::to_string(step.control));
        select_page(w, step.page);
        // Emptied before each click, so each click must write all six values itself.
        RegDeleteTreeW(HKEY_CURRENT_USER, store::kSubKey);
        // The click is sent, not posted, so the program has finished saving and updating its
        // controls when the next line reads the registry.
        click(program.control(static_cast<std::uint16_t>(step.control)));
        EXPECT_EQ(stored_values(), step.stored);
        for (int id : {210, 211})
            EXPECT_EQ(is_enabled(program.control(static_cast<std::uint16_t>(id))),
                      step.scheme_enabled)
                << id;
        for (int id : {310, 311, 320, 321, 322})
            EXPECT_EQ(is_enabled(program.control(static_cast<std::uint16_t>(id))),
                      step.options_enabled)
                << id;
        // These two stay enabled in every step: 300 must remain usable to turn suggestions back
        // on, and 330 does not depend on it.
        EXPECT_TRUE(is_enabled(program.control(300)));
        EXPECT_TRUE(is_enabled(program.control(330)));
        EXPECT_EQ(utf8_text_of(program.control(600)), step.note);
        for (int id : step.checked)
            EXPECT_TRUE(is_checked(program.control(static_cast<std::uint16_t>(id)))) << id;
        for (int id : step.unchecked)
            EXPECT_FALSE(is_checked(program.control(static_cast<std::uint16_t>(id)))) << id;
    }
    EXPECT_EQ(program.close(), 0u);
}

// Each stored value must show as one of the available choices. A click on an unrelated control
// then writes back what the controls show, which turns 7 into 1 and the count 4 into 5.
TEST_F(TypingSettingsTest, StoredValuesShowAtStartAndAreRewrittenInRange) {
    store::write_dword(store::kMode, 2);
    store::write_dword(store::kScheme, 1);
    store::write_dword(store::kSuggestions, 0);
    store::write_dword(store::kSpaceAsTyped, 7);
    store::write_dword(store::kSuggestionCount, 4);  // 4 to 8 show as 5
    store::write_dword(store::kLearn, 0);
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    for (int id : {202, 211, 311, 321})
        EXPECT_TRUE(is_checked(program.control(static_cast<std::uint16_t>(id)))) << id;
    for (int id : {200, 201, 210, 300, 310, 320, 322, 330})
        EXPECT_FALSE(is_checked(program.control(static_cast<std::uint16_t>(id)))) << id;
    // 210 is off because the mode is not Romanized, and 322 because suggestions are stored as 0.
    EXPECT_FALSE(is_enabled(program.control(210)));
    EXPECT_FALSE(is_enabled(program.control(322)));
    EXPECT_EQ(utf8_text_of(program.control(600)), kNote);

    select_page(program.window(), 1);
    // Learning was stored as 0, so this click turns it on and accounts for the final 1 in the
    // expected values.
    click(program.control(330));
    EXPECT_EQ(stored_values(), all_six(2, 1, 0, 1, 5, 1)) << "the count 4 is saved as 5";
    EXPECT_EQ(program.close(), 0u);
}

}  // namespace
}  // namespace vantoli::app::testing
