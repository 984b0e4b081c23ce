// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window created inside the test process, where its fonts can be read:
// their heights follow the screen's dpi.
#include "app/control_ids.h"
#include "app/windowed_entry.h"
#include "store/settings_store.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

namespace vantoli::app {
namespace {

// Creates the settings window inside the test process and asks its controls for their fonts,
// because a font handle can be read only in the process that owns it. The window class is
// registered once for the suite; each test then gets a fresh window, destroyed afterwards together
// with its leftover messages. One test compares font heights, faces and weights with the values
// wanted at the screen's dpi; the other sends a dpi change and checks where the window and a
// control end up.
LONG font_height_of(HWND control) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW info{};
    if (font == nullptr || GetObjectW(font, sizeof(info), &info) != sizeof(info))
        return 0;
    return info.lfHeight;
}

// A control without a font leaves the structure zeroed and gives an empty name, which fails the
// comparison.
std::wstring face_of(HWND control) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW info{};
    GetObjectW(font, sizeof(info), &info);
    return info.lfFaceName;
}

// Gives 0 when no font can be read, which matches neither weight the tests expect.
LONG weight_of(HWND control) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW info{};
    GetObjectW(font, sizeof(info), &info);
    return info.lfWeight;
}

class InProcessWindow : public testing::Test {
  protected:
    // Runs once for the suite, since registering the same class name a second time in one process
    // fails.
    static void SetUpTestSuite() {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        ASSERT_TRUE(register_settings_class(GetModuleHandleW(nullptr)));
    }
    void SetUp() override {
        window_ = create_settings_window(GetModuleHandleW(nullptr));
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        DestroyWindow(window_);
        MSG message;
        // Destroying the window posts a quit message through its WM_DESTROY handler. Emptying the
        // queue keeps that message from reaching the next test.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    HWND window_ = nullptr;
};

TEST_F(InProcessWindow, FontsFollowTheScreenDpi) {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    struct Heights {
        int dpi;
        LONG text, heading, editor;
    };
    // Negative heights measure the characters without the internal leading. Each dpi has a row of
    // its own because the larger one is not simply 1.5 times the smaller: 22 * 1.5 is 33, but the
    // heading is 34.
    const Heights table[] = {{96, -13, -22, -16}, {144, -20, -34, -24}};
    const Heights* wanted = nullptr;
    for (const Heights& h : table)
        if (h.dpi == dpi)
            wanted = &h;
    // A screen at another dpi fails here rather than passing unchecked.
    ASSERT_NE(wanted, nullptr) << "no expectation for " << dpi << " dpi";

    // The heading shares id 0 with other labels, so GetDlgItem could not single it out; it is
    // found by its place as the first child.
    HWND heading = GetWindow(window_, GW_CHILD);  // "Vantoli", the first control
    EXPECT_EQ(font_height_of(heading), wanted->heading);
    EXPECT_EQ(weight_of(heading), FW_SEMIBOLD);
    EXPECT_EQ(face_of(heading), L"Segoe UI");
    for (std::uint16_t id : {id::kPageList, id::kRomanized, id::kShowSuggestions, id::kNotices,
                             id::kSaveMyWords, id::kVersion}) {
        EXPECT_EQ(font_height_of(GetDlgItem(window_, id)), wanted->text) << id;
        EXPECT_EQ(face_of(GetDlgItem(window_, id)), L"Segoe UI") << id;
        EXPECT_EQ(weight_of(GetDlgItem(window_, id)), FW_NORMAL) << id;
    }
    EXPECT_EQ(font_height_of(GetDlgItem(window_, id::kMyWordsEditor)), wanted->editor);
    EXPECT_EQ(face_of(GetDlgItem(window_, id::kMyWordsEditor)), L"Nirmala UI");
}

TEST_F(InProcessWindow, DpiChangeMovesToTheSuggestedRectangle) {
    RECT suggested{40, 30, 40 + 900, 30 + 640};
    // The handler reads only the rectangle, not the dpi in wparam, so the layout afterwards still
    // follows the window's real dpi.
    SendMessageW(window_, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&suggested));
    RECT now{};
    GetWindowRect(window_, &now);
    EXPECT_EQ(now.left, 40);
    EXPECT_EQ(now.top, 30);
    EXPECT_EQ(now.right - now.left, 900);
    EXPECT_EQ(now.bottom - now.top, 640);
    // The controls are laid out again, still at the window's own dpi.
    RECT close{};
    GetWindowRect(GetDlgItem(window_, id::kClose), &close);
    // The two corners of the rectangle are converted as two points, from screen to client
    // coordinates.
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&close), 2);
    const auto dpi = static_cast<int>(GetDpiForWindow(window_));
    // At 144 dpi this expects 954, and 678 for the top.
    EXPECT_EQ(close.left, 636 * dpi / 96);
    EXPECT_EQ(close.top, 452 * dpi / 96);
}

}  // namespace
}  // namespace vantoli::app

int main(int argc, char** argv) {
    // Like the program's manifest: the window sees the monitor's real dpi.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
