// SPDX-License-Identifier: GPL-3.0-or-later
// The Updates page (automatic-check choice, version line) with and without a release key,
// and the About page with its third-party notices.
#include "settings_driver.h"
#include "test_paths.h"

#include "store/settings_write.h"

#include <gtest/gtest.h>

namespace vantoli::app::testing {
namespace {

// The Ed25519 base point: a valid public key for a build that may check for updates.
constexpr const wchar_t* kTestKey = L"WGZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmY=";

// Passed to the keyed executable, these give it a release key and a site host; the host is
// expected back as the text of button 510.
const EnvironmentChanges kKeyedBuild = {{L"VANTOLI_TEST_RELEASE_KEY", kTestKey},
                                        {L"VANTOLI_TEST_SITE_HOST", L"updates.example.net"}};

// The reset runs on both sides of each test, also after a failed assertion, so stored choices and
// files do not carry over into the next one.
class AboutUpdatesTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_settings_and_files(); }
    void TearDown() override { reset_settings_and_files(); }
};

TEST_F(AboutUpdatesTest, WithoutReleaseKeyTheChoiceIsShownButDisabled) {
    // Stored before the program starts, because the page is filled while the window is created. 0
    // means no checks, so 701 should carry the tick even though it cannot be clicked.
    store::write_dword(store::kUpdateCheck, 0);
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    EXPECT_FALSE(is_checked(program.control(700)));
    EXPECT_TRUE(is_checked(program.control(701)));
    // Both choices and the Check now button are disabled together in a build without a key.
    for (int id : {700, 701, 702})
        EXPECT_FALSE(is_enabled(program.control(static_cast<std::uint16_t>(id)))) << id;
    EXPECT_EQ(utf8_text_of(program.control(704)),
              "This is version 1.0.1. This build cannot check for updates (it was made without "
              "the release key).");
    EXPECT_EQ(program.close(), 0u);
}

TEST_F(AboutUpdatesTest, WithReleaseKeyTheChoiceIsSavedAndTheLastCheckShown) {
    // The time lies 18060 seconds back: five whole hours plus a minute. The extra minute keeps the
    // text away from the edge between 4 and 5 hours, and it stays at 5 for another 59 minutes,
    // however slowly the program starts.
    store::write_dword(store::kLastUpdateCheck, store::now_unix_seconds() - 5 * 3600 - 60);
    SettingsProcess program(keyed_settings_exe(), kKeyedBuild);
    HWND w = program.window();
    ASSERT_NE(w, nullptr);
    for (int id : {700, 701, 702})
        EXPECT_TRUE(is_enabled(program.control(static_cast<std::uint16_t>(id)))) << id;
    EXPECT_TRUE(is_checked(program.control(700))) << "absent means on";
    EXPECT_EQ(utf8_text_of(program.control(704)),
              "This is version 1.0.1. Last checked 5 hours ago.");
    EXPECT_EQ(utf8_text_of(program.control(510)), "updates.example.net");

    // Pages count from 0, so 3 is Updates.
    select_page(w, 3);
    click(program.control(701));
    // The registry value is read straight after the click: a choice is stored at once, without
    // waiting for the window to close.
    EXPECT_EQ(store::read_dword(store::kUpdateCheck), 0u);
    EXPECT_TRUE(is_checked(program.control(701)));
    EXPECT_FALSE(is_checked(program.control(700)));
    // The version line is read again on each refresh.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, store::kSubKey, store::kLastUpdateCheck);
    // This click does two things: it stores 1, and it refreshes the version line, which now finds
    // no time of a last check.
    click(program.control(700));
    EXPECT_EQ(store::read_dword(store::kUpdateCheck), 1u);
    EXPECT_EQ(utf8_text_of(program.control(704)), "This is version 1.0.1. Not checked yet.");
    EXPECT_EQ(program.close(), 0u);
}

TEST_F(AboutUpdatesTest, NoticesButtonSwitchesBetweenAboutAndNotices) {
    SettingsProcess program(settings_exe());
    HWND w = program.window();
    ASSERT_NE(w, nullptr);
    // About is the last page, 4. It opens on the About text (500), with the notices (602) hidden.
    select_page(w, 4);
    EXPECT_TRUE(is_visible(program.control(500)));
    EXPECT_FALSE(is_visible(program.control(602)));

    send_button_press(program.control(512));
    EXPECT_FALSE(is_visible(program.control(500)));
    EXPECT_TRUE(is_visible(program.control(602)));
    EXPECT_EQ(utf8_text_of(program.control(512)), "Back to About");
    // The focus has to move to the notices, so that the keyboard can scroll them straight away.
    EXPECT_EQ(focus_of(w), program.control(602));
    const std::string notices = utf8_text_of(program.control(602));
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(notices.rfind("Vantoli for Windows: third-party notices\r\n=====", 0), 0u);
    // A sample of names from the notices; a missing one is printed with the failure.
    for (const char* part : {"hunspell-ne", "tesseract-ocr-nep", "FLORES", "Common Voice",
                             "GCC Runtime Library Exception", "winpthreads",
                             "nlohmann-json, 3.11.2", "utf8proc, 2.8.0", "libsodium, 1.0.18"})
        EXPECT_NE(notices.find(part), std::string::npos) << part;

    // The choice survives leaving the page.
    select_page(w, 0);
    EXPECT_FALSE(is_visible(program.control(602)));
    select_page(w, 4);
    EXPECT_TRUE(is_visible(program.control(602)));

    // The same button leads back, and its caption changes with the state.
    send_button_press(program.control(512));
    EXPECT_TRUE(is_visible(program.control(500)));
    EXPECT_FALSE(is_visible(program.control(602)));
    EXPECT_EQ(utf8_text_of(program.control(512)), "Third-party notices");
    EXPECT_EQ(program.close(), 0u);
}

}  // namespace
}  // namespace vantoli::app::testing
