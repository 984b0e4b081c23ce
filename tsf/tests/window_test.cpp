// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate window and the mode hint in the test host: geometry at the
// screen's scale, placement, when they show and hide, and that they never take
// the focus. The same tests run at 96 and at 144 dots per inch.

#include "service_test.h"

#include "store/settings_store.h"

#include <cmath>

namespace vantoli::tsf::host {
namespace {

// n·s at the test screen's scale, rounded as the windows round.
int at_scale(int n) {
    // At 96 dpi lengths stay as they are. At 144 they grow by half: 4 becomes 6, 36 becomes 54 and
    // 50 becomes 75.
    return static_cast<int>(std::lround(n * screen_dpi() / 96.0));
}

// Opens the host's window but leaves activation to each test, so that settings and the view's
// behaviour can be changed before the service starts.
class WindowTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        const int dpi = screen_dpi();
        ASSERT_TRUE(dpi == 96 || dpi == 144) << "the tests know the geometry at 96 and 144 dpi";
        host.open_window();
    }
    // Looked up afresh at each call, so a destroyed window gives null. The tests use this to tell
    // a window that does not exist from one that is only hidden.
    HWND candidates() const { return find_window(L"VantoliCandidates"); }
    HWND hint() const { return find_window(L"VantoliHint"); }
    static bool shown(HWND window) { return window != nullptr && IsWindowVisible(window); }
};

// "ma" offers four words (म, मा, न, आमा); the as-typed म is among them.
constexpr int kMaEntries = 4;

TEST_F(WindowTest, CandidatesShowBelowTheWordWithARowPerEntry) {
    ASSERT_EQ(host.activate(), S_OK);
    host.type("ma");
    // The window shows once the host's messages are handled, later under load.
    for (int i = 0; i < 50 && !shown(candidates()); ++i)
        host.pump(100);
    ASSERT_TRUE(shown(candidates()));
    const RECT rect = window_rect(candidates());
    // The word's rectangle is (100, 100)-(110, 120) in the host's view.
    EXPECT_EQ(rect.left, 100);
    // The gap below the word is 4 at 96 dpi, which puts the top at 124, and 6 at 144, which puts
    // it at 126.
    EXPECT_EQ(rect.top, 120 + at_scale(4));
    // A fixed 50 for the parts around the rows, plus 36 for each row: 50 + 4 * 36 = 194 at 96 dpi,
    // and 75 + 4 * 54 = 291 at 144. The literal numbers below check the scaling itself.
    EXPECT_EQ(rect.bottom - rect.top, at_scale(50) + kMaEntries * at_scale(36));
    EXPECT_GE(rect.right - rect.left, at_scale(230));
    if (screen_dpi() == 96)
        EXPECT_EQ(rect.bottom - rect.top, 194);
    else
        EXPECT_EQ(rect.bottom - rect.top, 75 + 4 * 54);

    // The first entry starts out selected, so one Down reaches the second.
    host.press(VK_DOWN);
    host.press(VK_SPACE);
    EXPECT_EQ(host.text(), "मा ") << "Down and Space commit the second entry";
    EXPECT_FALSE(shown(candidates()));
}

TEST_F(WindowTest, PlacedAboveNearTheBottomAndMovedLeftNearTheRightEdge) {
    // The word's top is at 1000 and its bottom at 1020, near the lower right corner of the test
    // screen.
    host.context().settings.origin = {1270, 1000};
    ASSERT_EQ(host.activate(), S_OK);
    host.type("ma");
    ASSERT_TRUE(shown(candidates()));
    const RECT rect = window_rect(candidates());
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Checks the precondition: at 96 dpi the list would end at 1020 + 4 + 194 = 1218. On a taller
    // screen it would fit below and the test would prove nothing.
    ASSERT_GT(1020 + at_scale(4) + (rect.bottom - rect.top), work.bottom)
        << "the list would not fit below the word";
    EXPECT_EQ(rect.bottom, 1000 - at_scale(4)) << "above the word";
    EXPECT_EQ(rect.right, work.right) << "its right edge meets the work area's";
}

TEST_F(WindowTest, OneCandidateHidesTheWindow) {
    ASSERT_EQ(host.activate(), S_OK);
    host.type("ma");
    ASSERT_TRUE(shown(candidates()));
    // The brace joins the word but leaves one entry, so there is nothing to choose from and the
    // list goes while the composition stays.
    host.type("{");
    EXPECT_EQ(host.text(), "म{") << "still composing, with a single entry";
    EXPECT_TRUE(host.composition().has_value());
    EXPECT_FALSE(shown(candidates()));
}

TEST_F(WindowTest, SuggestionsOffShowNoWindow) {
    write_setting(store::kSuggestions, 0);
    ASSERT_EQ(host.activate(), S_OK);
    host.type("ma");
    // Null, not just hidden: with suggestions off the window is not even created.
    EXPECT_EQ(candidates(), nullptr);
}

TEST_F(WindowTest, WindowsNeverTakeTheFocus) {
    ASSERT_EQ(host.activate(), S_OK);
    const HWND document = host.open_window();
    // Typing creates the list and the switch creates the hint, so both windows exist for the loop
    // below, whether or not they are still shown.
    host.type("ma");
    host.press('G', Keys{.ctrl = true});
    host.type("ka");
    host.pump(100);
    ASSERT_NE(candidates(), nullptr);
    ASSERT_NE(hint(), nullptr);
    for (const HWND window : {candidates(), hint()}) {
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
        EXPECT_TRUE(style & WS_EX_NOACTIVATE);
        EXPECT_TRUE(style & WS_EX_TOPMOST);
        // The message is sent directly, as a click would cause it. MA_NOACTIVATE keeps the window
        // inactive but still lets it have the click.
        EXPECT_EQ(SendMessageW(window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(document),
                               MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
                  MA_NOACTIVATE);
        const HDC dc = GetDC(window);
        // A nonzero answer tells Windows that the background needs no erasing, which avoids a
        // flash before the paint.
        EXPECT_EQ(SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1)
            << "the paint covers everything";
        ReleaseDC(window, dc);
        EXPECT_EQ(GetClassLongW(window, GCL_STYLE) & CS_DROPSHADOW,
                  static_cast<DWORD>(CS_DROPSHADOW));
    }
    // Checked last, after both windows were created and sent their messages.
    EXPECT_EQ(GetForegroundWindow(), document);
    EXPECT_EQ(GetFocus(), document);
}

TEST_F(WindowTest, HintShowsNearTheCaretAndGoesAwayByItself) {
    write_setting(store::kSuggestions, 0);
    ASSERT_EQ(host.activate(), S_OK);
    host.press('G', Keys{.ctrl = true});
    ASSERT_TRUE(shown(hint()));
    const RECT rect = window_rect(hint());
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 120 + at_scale(4)) << "below the caret";
    EXPECT_EQ(rect.bottom - rect.top, at_scale(34));
    // At 96 dpi the hint must be wider than (34 - 24) / 2 + 44 = 49.
    EXPECT_GT(rect.right - rect.left, (at_scale(34) - at_scale(24)) / 2 + at_scale(44));

    host.pump(700);
    EXPECT_TRUE(shown(hint()));
    host.press('G', Keys{.ctrl = true});
    // By now 1.6 s have passed since the first switch but only 0.9 s since the second, so the hint
    // is still there only if its time was restarted.
    host.pump(900);
    EXPECT_TRUE(shown(hint())) << "a second switch restarts the 1.2 s";
    // This makes 1.7 s since the second switch, past the 1.2 s.
    host.pump(800);
    EXPECT_FALSE(shown(hint()));
    // Two switches lead back to Nepali.
    EXPECT_EQ(host.open_close(), 1);
}

TEST_F(WindowTest, ShowingCandidatesHidesTheHint) {
    ASSERT_EQ(host.activate(), S_OK);
    host.press('G', Keys{.ctrl = true});
    // The second switch returns to Nepali, so that "ma" is composed and brings up the list.
    host.press('G', Keys{.ctrl = true});
    ASSERT_TRUE(shown(hint()));
    host.type("ma");
    EXPECT_TRUE(shown(candidates()));
    EXPECT_FALSE(shown(hint()));
    host.press('G', Keys{.ctrl = true});
    EXPECT_FALSE(shown(candidates())) << "the switch commits and hides the list";
    EXPECT_TRUE(shown(hint()));
}

TEST_F(WindowTest, NoCaretPositionMeansNoHint) {
    host.context().settings.view = ViewMode::EmptyRect;
    ASSERT_EQ(host.activate(), S_OK);
    host.press('G', Keys{.ctrl = true});
    // The hint has no fallback position here: with an empty rectangle its window is not created.
    EXPECT_EQ(hint(), nullptr);
    EXPECT_EQ(host.open_close(), 0) << "the switch itself happened";
}

TEST_F(WindowTest, CandidatesFallBackToTheSystemCaret) {
    // The document's view gives no position for the word, so the service has to use the thread's
    // system caret.
    host.context().settings.view = ViewMode::Fail;
    ASSERT_EQ(host.activate(), S_OK);
    CreateCaret(host.open_window(), nullptr, 2, 18);
    SetCaretPos(200, 150);
    host.type("ma");
    ASSERT_TRUE(shown(candidates()));
    POINT caret{200, 150};
    // SetCaretPos takes client coordinates, while the list's rectangle is in screen coordinates.
    ClientToScreen(host.open_window(), &caret);
    const RECT rect = window_rect(candidates());
    EXPECT_EQ(rect.left, caret.x);
    // The caret is 18 high, so the list starts at its lower end plus the usual gap.
    EXPECT_EQ(rect.top, caret.y + 18 + at_scale(4));
    DestroyCaret();
}

TEST_F(WindowTest, DeactivationDestroysTheWindowsButKeepsTheLibrary) {
    ASSERT_EQ(host.activate(), S_OK);
    host.type("ma");
    host.press('G', Keys{.ctrl = true});
    ASSERT_NE(candidates(), nullptr);
    ASSERT_NE(hint(), nullptr);
    host.deactivate();
    EXPECT_EQ(candidates(), nullptr);
    EXPECT_EQ(hint(), nullptr);
    // Even with all references gone the library has to stay loaded, since the registered classes
    // still refer to code inside it.
    host.release_all();
    EXPECT_FALSE(host.can_unload()) << "the window classes point into the library";
}

// The windows belong to the service: let go without deactivation, it takes
// them along instead of leaving them to the end of the thread.
TEST_F(WindowTest, ServiceLetGoTakesItsWindowsAlong) {
    ASSERT_EQ(host.activate(), S_OK);
    // The closing space commits the word, so no composition is open when the service is let go.
    host.type("ma ");
    host.press('G', Keys{.ctrl = true});
    ASSERT_NE(candidates(), nullptr);
    ASSERT_NE(hint(), nullptr);
    // Unlike deactivate(), this drops the service without a Deactivate call, so its own
    // destruction has to remove both windows.
    host.abandon();
    EXPECT_EQ(candidates(), nullptr);
    EXPECT_EQ(hint(), nullptr);
}

}  // namespace
}  // namespace vantoli::tsf::host
