// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the real windows, kept in docs/screenshots, and the pixel
// probes that check them: the accent of the selection bar and badges, the
// badge and selection fills, the rules and the border; in a high-contrast
// theme, the system's colours instead.

#include "host/high_contrast.h"
#include "service_test.h"

#include "store/settings_store.h"
#include "win/tsf_ui_declarations.h"

#include <cmath>
#include <filesystem>

namespace vantoli::tsf::host {
namespace {

int at_scale(int n) {
    return static_cast<int>(std::lround(n * screen_dpi() / 96.0));
}

constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kAccent = RGB(0, 56, 147);
constexpr COLORREF kRule = RGB(223, 227, 234);
constexpr COLORREF kSelection = RGB(238, 243, 251);
constexpr COLORREF kBadge = RGB(238, 240, 244);
constexpr COLORREF kBorder = RGB(201, 206, 216);

std::string colour_text(COLORREF c) {
    return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c));
}

#define EXPECT_PIXEL(shot, x, y, colour)                             \
    EXPECT_EQ(colour_text((shot).at((x), (y))), colour_text(colour)) \
        << "at (" << (x) << ", " << (y) << ")"

class ScreenshotTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        host.open_window();
        ASSERT_EQ(host.activate(), S_OK);
    }
    // Saved next to the test program, in screenshots/, named by the dpi.
    static void keep(const Screenshot& shot, const std::string& name) {
        wchar_t buffer[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, buffer, MAX_PATH);
        const auto folder = std::filesystem::path(buffer).parent_path() / L"screenshots";
        std::filesystem::create_directories(folder);
        const std::string file = name + "-" + std::to_string(screen_dpi()) + "dpi.bmp";
        EXPECT_TRUE(shot.save((folder / file).wstring()));
    }
};

// Conjuncts (द्य), five rows and the as-typed note on the last.
TEST_F(ScreenshotTest, CandidateList) {
    host.type("bidyalay");
    host.pump(200);
    const HWND window = find_window(L"VantoliCandidates");
    ASSERT_NE(window, nullptr);
    const Screenshot shot = capture(window);
    keep(shot, "candidates");
    ASSERT_GT(shot.width, at_scale(230) - 1);

    const int header = at_scale(26);
    const int row = at_scale(36);
    const int padding = at_scale(10);
    EXPECT_PIXEL(shot, 0, 0, kBorder);
    EXPECT_PIXEL(shot, shot.width - 1, shot.height / 2, kBorder);
    EXPECT_PIXEL(shot, shot.width / 2, shot.height - 1, kBorder);
    EXPECT_PIXEL(shot, shot.width - 3, 3, kBackground);
    EXPECT_PIXEL(shot, shot.width / 2, header - 1, kRule);
    EXPECT_PIXEL(shot, shot.width / 2, shot.height - at_scale(24), kRule);
    // Row 1, selected: the accent bar, the selection fill, an accent badge.
    EXPECT_PIXEL(shot, 1, header + row / 2, kAccent);
    EXPECT_PIXEL(shot, at_scale(3) + 1, header + 2, kSelection);
    EXPECT_PIXEL(shot, padding + 2, header + at_scale(8) + 2, kAccent);
    // Row 2: a grey badge on white.
    EXPECT_PIXEL(shot, 1, header + row + row / 2, kBackground);
    EXPECT_PIXEL(shot, padding + 2, header + row + at_scale(8) + 2, kBadge);
    EXPECT_PIXEL(shot, shot.width - 3, header + row + 2, kBackground);
}

TEST_F(ScreenshotTest, HintInBothModes) {
    for (const char* mode : {"english", "nepali"}) {
        host.press('G', Keys{.ctrl = true});
        host.pump(100);
        const HWND window = find_window(L"VantoliHint");
        ASSERT_NE(window, nullptr);
        const Screenshot shot = capture(window);
        keep(shot, std::string("hint-") + mode);
        const int offset = (at_scale(34) - at_scale(24)) / 2;
        EXPECT_EQ(shot.height, at_scale(34));
        EXPECT_PIXEL(shot, 0, 0, kBorder);
        EXPECT_PIXEL(shot, shot.width - 1, shot.height - 1, kBorder);
        EXPECT_PIXEL(shot, offset + 1, offset + 1, kAccent);
        EXPECT_PIXEL(shot, offset + at_scale(24) - 2, offset + at_scale(24) - 2, kAccent);
        EXPECT_PIXEL(shot, offset - 2, offset - 2, kBackground);
        EXPECT_PIXEL(shot, shot.width - 3, 2, kBackground);
    }
}

// The input mode's icon as the taskbar gets it, drawn on a grey square.
Screenshot icon_picture(ITfLangBarItem* item) {
    Screenshot shot;
    ComPtr<ITfLangBarItemButton> button;
    HICON icon = nullptr;
    if (item == nullptr ||
        FAILED(item->QueryInterface(__uuidof(ITfLangBarItemButton), button.put_void())) ||
        FAILED(button->GetIcon(&icon)))
        return shot;
    const int side = GetSystemMetrics(SM_CXSMICON);
    shot.width = shot.height = side;
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, side, side);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    const RECT all{0, 0, side, side};
    const HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    FillRect(memory, &all, grey);
    DeleteObject(grey);
    DrawIconEx(memory, 0, 0, icon, side, side, 0, nullptr, DI_NORMAL);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const COLORREF c = GetPixel(memory, x, y);
            shot.pixels.push_back((std::uint32_t{GetRValue(c)} << 16) |
                                  (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c));
        }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    DestroyIcon(icon);
    return shot;
}

// अ and A on the accent colour, opaque to the corners, in the letter's colour
// somewhere inside.
TEST_F(ScreenshotTest, ModeIconInBothModes) {
    for (const char* mode : {"nepali", "english"}) {
        const Screenshot shot =
            icon_picture(host.thread_manager().lang_bar().item(GUID_LBI_INPUTMODE));
        ASSERT_EQ(shot.width, GetSystemMetrics(SM_CXSMICON));
        keep(shot, std::string("mode-icon-") + mode);
        EXPECT_PIXEL(shot, 0, 0, kAccent);
        EXPECT_PIXEL(shot, shot.width - 1, shot.height - 1, kAccent);
        int letter = 0;
        for (const std::uint32_t pixel : shot.pixels)
            letter += pixel == 0xFFFFFFu ? 1 : 0;
        EXPECT_GT(letter, shot.width) << mode;
        host.press('G', Keys{.ctrl = true});
    }
}

// The same list and hint in a high-contrast theme: the window colour behind,
// the highlight on the selected row, the window-text colour for the rules,
// border and text.
TEST_F(ScreenshotTest, HighContrastUsesTheSystemColours) {
    const HighContrastTheme theme;
    ASSERT_TRUE(theme.on());
    using T = HighContrastTheme;
    host.type("bidyalay");
    host.pump(200);
    const HWND list = find_window(L"VantoliCandidates");
    ASSERT_NE(list, nullptr);
    const Screenshot shot = capture(list);
    keep(shot, "candidates-high-contrast");
    const int header = at_scale(26);
    const int row = at_scale(36);
    const int padding = at_scale(10);
    EXPECT_PIXEL(shot, 0, 0, T::kWindowText);
    EXPECT_PIXEL(shot, shot.width - 3, 3, T::kWindow);
    EXPECT_PIXEL(shot, shot.width / 2, header - 1, T::kWindowText);
    EXPECT_PIXEL(shot, 1, header + row / 2, T::kHighlightText);
    EXPECT_PIXEL(shot, at_scale(3) + 1, header + 2, T::kHighlight);
    EXPECT_PIXEL(shot, padding + 2, header + at_scale(8) + 2, T::kHighlightText);
    EXPECT_PIXEL(shot, 1, header + row + row / 2, T::kWindow);
    EXPECT_PIXEL(shot, shot.width - 3, header + row + 2, T::kWindow);

    host.press('G', Keys{.ctrl = true});
    host.pump(100);
    const HWND hint = find_window(L"VantoliHint");
    ASSERT_NE(hint, nullptr);
    const Screenshot hint_shot = capture(hint);
    keep(hint_shot, "hint-english-high-contrast");
    const int offset = (at_scale(34) - at_scale(24)) / 2;
    EXPECT_PIXEL(hint_shot, 0, 0, T::kWindowText);
    EXPECT_PIXEL(hint_shot, offset + 1, offset + 1, T::kHighlight);
    EXPECT_PIXEL(hint_shot, hint_shot.width - 3, 2, T::kWindow);
}

// A theme change reaches a list already shown: it is painted again at once.
TEST_F(ScreenshotTest, ShownListFollowsAThemeChange) {
    host.type("ma");
    host.pump(200);
    const HWND list = find_window(L"VantoliCandidates");
    ASSERT_NE(list, nullptr);
    EXPECT_PIXEL(capture(list), 0, 0, kBorder);
    const HighContrastTheme theme;
    ASSERT_TRUE(theme.on());
    // What Windows tells every top-level window when the theme is switched.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0, SMTO_ABORTIFHUNG,
                        1000, &result);
    host.pump(100);
    EXPECT_PIXEL(capture(list), 0, 0, HighContrastTheme::kWindowText);
}

}  // namespace
}  // namespace vantoli::tsf::host
