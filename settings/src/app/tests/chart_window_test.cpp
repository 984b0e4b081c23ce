// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard chart opened from the Typing page: which layout it shows first, its
// size at the screen's dpi, one window however often it is asked for, the layout
// choice, Close; and screenshots of both layouts at 96 and 144 dpi.
#include "screen_capture.h"
#include "settings_driver.h"
#include "test_paths.h"

#include "store/settings_store.h"
#include "store/settings_write.h"

#include <gtest/gtest.h>

#include <string>

namespace vantoli::app::testing {
namespace {

constexpr int kKeyboardChartButton = 203;
constexpr int kTraditionalChoice = 10;
constexpr int kPreetiChoice = 11;
constexpr int kCloseButton = 12;

// The chart windows of process `pid` that are on the screen.
std::vector<HWND> chart_windows(DWORD pid) {
    std::vector<HWND> found;
    for (HWND w = FindWindowExW(nullptr, nullptr, L"VantoliChart", nullptr); w != nullptr;
         w = FindWindowExW(nullptr, w, L"VantoliChart", nullptr)) {
        DWORD owner_pid = 0;
        GetWindowThreadProcessId(w, &owner_pid);
        if (owner_pid == pid && IsWindowVisible(w))
            found.push_back(w);
    }
    return found;
}

void capture(HWND window, const std::string& name, int dpi) {
    const std::filesystem::path folder = host_path(VANTOLI_SCREENSHOT_FOLDER);
    std::filesystem::create_directories(folder);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(400);
    EXPECT_TRUE(capture_client_area(
        window, folder / ("settings-chart-" + name + "-" + std::to_string(dpi) + ".bmp")));
}

struct Case {
    int dpi;
    TypingMode mode;    // the mode in use when the chart opens
    bool preeti_first;  // which layout it shows then
};

void check_chart(const Case& c) {
    SCOPED_TRACE("dpi " + std::to_string(c.dpi));
    reset_settings_and_files();
    store::write_dword(store::kMode, stored_number(c.mode));
    const ScreenDpi screen(static_cast<DWORD>(c.dpi));
    SettingsProcess program(keyed_settings_exe());
    ASSERT_NE(program.window(), nullptr);
    HWND button = program.control(kKeyboardChartButton);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(is_visible(button)) << "on the Typing page, shown first";

    send_button_press(button);
    ASSERT_TRUE(wait_until([&] { return chart_windows(program.process_id()).size() == 1; }));
    HWND chart = chart_windows(program.process_id()).front();
    EXPECT_EQ(GetWindow(chart, GW_OWNER), program.window());
    EXPECT_EQ(text_of(chart), L"Keyboard chart");
    // Wine settles a new window's client area a moment after showing it.
    RECT client{};
    wait_until([&] {
        GetClientRect(chart, &client);
        return client.right == 753 * c.dpi / 96;
    });
    RECT outer{};
    GetWindowRect(chart, &outer);
    RECT owner{};
    GetWindowRect(program.window(), &owner);
    EXPECT_EQ(client.right, 753 * c.dpi / 96)
        << "window " << outer.left << "," << outer.top << " " << outer.right - outer.left << "x"
        << outer.bottom - outer.top << ", settings window " << owner.left << "," << owner.top << " "
        << owner.right - owner.left << "x" << owner.bottom - owner.top;
    EXPECT_EQ(client.bottom, 440 * c.dpi / 96);
    HWND traditional = GetDlgItem(chart, kTraditionalChoice);
    HWND preeti = GetDlgItem(chart, kPreetiChoice);
    EXPECT_EQ(is_checked(preeti), c.preeti_first);
    EXPECT_EQ(is_checked(traditional), !c.preeti_first);

    // Asked again, the chart that is open comes forward.
    send_button_press(button);
    Sleep(200);
    EXPECT_EQ(chart_windows(program.process_id()).size(), 1u);

    click(traditional);
    EXPECT_TRUE(is_checked(traditional));
    capture(chart, "traditional", c.dpi);
    click(preeti);
    EXPECT_TRUE(is_checked(preeti));
    EXPECT_FALSE(is_checked(traditional));
    capture(chart, "preeti", c.dpi);

    send_button_press(GetDlgItem(chart, kCloseButton));
    EXPECT_TRUE(wait_until([&] { return chart_windows(program.process_id()).empty(); }));
    EXPECT_TRUE(IsWindow(program.window())) << "closing the chart leaves the settings open";
    EXPECT_EQ(program.close(), 0u);
    reset_settings_and_files();
}

TEST(KeyboardChart, OpensOnTheLayoutInUseAt96Dpi) {
    check_chart({96, TypingMode::Romanized, false});
}

TEST(KeyboardChart, OpensOnTheLayoutInUseAt144Dpi) {
    check_chart({144, TypingMode::Preeti, true});
}

}  // namespace
}  // namespace vantoli::app::testing
