// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windowed entry: one settings window on the desktop, the page keys of its
// message loop, dialog keys, typing into the editor, and the exit code.
#include "keyboard.h"
#include "settings_driver.h"
#include "test_paths.h"

#include "store/settings_store.h"

#include <gtest/gtest.h>

namespace vantoli::app::testing {
namespace {

class EntryTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_settings_and_files(); }
    void TearDown() override { reset_settings_and_files(); }
};

TEST_F(EntryTest, ASecondStartBringsTheFirstWindowForwardAndEnds) {
    SettingsProcess first(settings_exe());
    ASSERT_NE(first.window(), nullptr);
    ShowWindow(first.window(), SW_MINIMIZE);
    ASSERT_TRUE(wait_until([&] { return IsIconic(first.window()) != FALSE; }));

    EXPECT_EQ(run_program(settings_exe(), L""), 0u);
    EXPECT_TRUE(wait_until([&] { return IsIconic(first.window()) == FALSE; }))
        << "the minimised window is restored";
    EXPECT_EQ(GetForegroundWindow(), first.window());
    EXPECT_EQ(count_settings_windows(), 1);
    EXPECT_EQ(first.close(), 0u);
    EXPECT_EQ(count_settings_windows(), 0);
}

TEST_F(EntryTest, PageKeysSwitchPagesAndWrapAround) {
    SettingsProcess program(settings_exe());
    HWND w = program.window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(bring_to_front(w));
    ASSERT_EQ(focus_of(w), program.control(100));

    struct Step {
        std::initializer_list<WORD> keys;
        int page;
    };
    const Step steps[] = {
        {{VK_CONTROL, VK_TAB}, 1},           {{VK_CONTROL, VK_NEXT}, 2},
        {{VK_CONTROL, VK_TAB}, 3},           {{VK_CONTROL, VK_TAB}, 4},
        {{VK_CONTROL, VK_TAB}, 0},  // About wraps to Typing
        {{VK_CONTROL, VK_SHIFT, VK_TAB}, 4}, {{VK_CONTROL, VK_PRIOR}, 3},
        {{VK_CONTROL, VK_SHIFT, VK_TAB}, 2},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(n++));
        press_chord(step.keys);
        // A loaded machine may take longer than the keys' pause to deliver them.
        wait_until([&] { return shown_page(w) == step.page; }, 3000);
        EXPECT_EQ(selected_page(w), step.page);
        EXPECT_EQ(shown_page(w), step.page);
    }
    // Plain arrow keys in the focused page list move through it like a click would.
    select_page(w, 0);
    SetForegroundWindow(w);
    press_chord({VK_DOWN});
    wait_until([&] { return shown_page(w) == 1; }, 3000);
    EXPECT_EQ(shown_page(w), 1);
    EXPECT_EQ(program.close(), 0u);
}

TEST_F(EntryTest, TypingInTheEditorAndCtrlTabFromIt) {
    SettingsProcess program(settings_exe());
    HWND w = program.window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(bring_to_front(w));
    select_page(w, 2);
    press_chord({VK_TAB});  // from the page list to the editor, the next tab stop shown
    ASSERT_EQ(focus_of(w), program.control(400));

    type_text(L"\u0930\u093e\u092e ram\r# \u0928\u094b\u091f");
    wait_until([&] { return utf8_text_of(program.control(400)) == "राम ram\r\n# नोट"; }, 3000);
    EXPECT_EQ(utf8_text_of(program.control(400)), "राम ram\r\n# नोट");

    // Ctrl+Tab in a multi-line editor switches the page and never reaches the editor.
    press_chord({VK_CONTROL, VK_TAB});
    wait_until([&] { return shown_page(w) == 3; }, 3000);
    EXPECT_EQ(shown_page(w), 3);
    EXPECT_EQ(utf8_text_of(program.control(400)), "राम ram\r\n# नोट");
    EXPECT_EQ(read_file(data_folder() / store::kMyWordsFile), "राम ram\n# नोट");
    EXPECT_EQ(program.close(), 0u);
}

TEST_F(EntryTest, AltLetterMnemonicsClickTheirControl) {
    SettingsProcess program(settings_exe());
    HWND w = program.window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(bring_to_front(w));
    press_chord({VK_MENU, 'T'});  // "&Traditional layout"
    EXPECT_TRUE(is_checked(program.control(201)));
    wait_until([] { return store::read_dword(store::kMode).has_value(); }, 3000);
    EXPECT_EQ(store::read_dword(store::kMode), 1u);
    EXPECT_EQ(focus_of(w), program.control(201));
    EXPECT_EQ(program.close(), 0u);
}

TEST_F(EntryTest, CloseButtonEndsWithZero) {
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    press_button(program.control(101));
    EXPECT_EQ(program.wait_for_exit(), 0u);
    EXPECT_EQ(count_settings_windows(), 0);
}

}  // namespace
}  // namespace vantoli::app::testing
