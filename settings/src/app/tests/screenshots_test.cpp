// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of every page at 96 and 144 dpi, written as BMP files that a build step
// turns into docs/screenshots/settings-*.png.
#include "keyboard.h"
#include "screen_capture.h"
#include "settings_driver.h"
#include "test_paths.h"

#include "store/settings_write.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantoli::app::testing {
namespace {

// Fills the data folder and registry with sample words and a check time, starts the keyed settings
// program at the given dpi, and saves one BMP for each of the five pages and one for the notices.
// The dpi and font values are registry settings that must be in place before the program starts,
// so both objects are made ahead of the process. Their destructors also put the old values back
// when an assertion ends the function early.
void take_screenshots(int dpi) {
    reset_settings_and_files();
    write_file(data_folder() / store::kMyWordsFile,
               "ऋचिका richika\nकाठमाडौं kathmandu ktm\nसगरमाथा sagarmatha everest\nश्रेया श्रेय\n");
    write_file(data_folder() / store::kLearnedFile, "nmste\tनमस्ते\nmero\tमेरी\nghr\tघर\n");
    // Two days are 172800 seconds, the first age that the Updates page words in days, so the
    // picture shows "2 days ago" and not "yesterday".
    store::write_dword(store::kLastUpdateCheck, store::now_unix_seconds() - 2 * 86400);

    const ScreenDpi screen(static_cast<DWORD>(dpi));
    DevanagariCapableUiFont font;
    // A release build has a release key, so its Updates page is enabled.
    SettingsProcess program(
        keyed_settings_exe(),
        {{L"VANTOLI_TEST_RELEASE_KEY", L"WGZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmY="},
         {L"VANTOLI_TEST_SITE_HOST", L"vantoli.example.org"}});
    font.restore();
    HWND w = program.window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(bring_to_front(w));

    const std::filesystem::path folder = host_path(VANTOLI_SCREENSHOT_FOLDER);
    std::filesystem::create_directories(folder);
    // Indexed by page number, so the order must match the program's page list.
    const char* names[] = {"typing", "suggestions", "my-words", "updates", "about"};
    const auto file = [&](const char* name) {
        std::string file_name = "settings-";
        file_name.append(name).append("-").append(std::to_string(dpi)).append(".bmp");
        return folder / file_name;
    };
    for (int page = 0; page < 5; ++page) {
        select_page(w, page);
        if (page == 2)
            send_button_press(program.control(401));  // what a save says about each line
        // The capture reads the screen, so the window and its children are repainted at once and
        // given time to appear there.
        RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Sleep(400);
        EXPECT_TRUE(capture_client_area(w, file(names[page])));
    }
    // The loop ends on page 4, the page that holds this button.
    send_button_press(program.control(512));
    Sleep(400);
    EXPECT_TRUE(capture_client_area(w, file("notices")));
    EXPECT_EQ(program.close(), 0u);
    reset_settings_and_files();
}

TEST(Screenshots, EveryPageAt96Dpi) {
    take_screenshots(96);
}

TEST(Screenshots, EveryPageAt144Dpi) {
    take_screenshots(144);
}

}  // namespace
}  // namespace vantoli::app::testing
