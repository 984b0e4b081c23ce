// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dpi.h"
#include "app/my_words.h"
#include "app/page_keys.h"
#include "app/updates_page.h"
#include "text/lines.h"
#include "win/utf16.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace vantoli::app {
namespace {

// Checks the settings program's plain functions directly, without starting it or opening a window:
// line ends, update phrases, page keys and DPI scaling. The inputs sit mostly at the edges, where
// rounding, wrapping or a lone CR would give a wrong answer. For line ends the two directions must
// undo each other: loading puts one CR before every LF, saving removes one, and a CR without an LF
// passes through both ways.
TEST(MyWordsText, LineEndsBetweenFileAndEditor) {
    EXPECT_EQ(editor_text_from_file("a\nb\r\nc\rd"), L"a\r\nb\r\r\nc\rd");
    EXPECT_EQ(crlf_to_lf("a\r\nb\r\r\nc\rd\r"), "a\nb\r\nc\rd\r");
    EXPECT_EQ(editor_text_from_file("ऋचिका richika\n"), win::to_utf16("ऋचिका richika\r\n"));
}

TEST(UpdatesPageText, LastCheckPhrase) {
    constexpr std::uint32_t now = 1'800'000'000;
    struct Case {
        std::optional<std::uint32_t> last;
        const char* phrase;
    };
    // Ages are cut down to whole units, so the pairs one second apart mark the borders: 3599 s is
    // still under an hour, 3600 s is one. 86399 s gives 23 hours, 36 hours falls between one and
    // two days and reads as yesterday, and 3 days and 5 seconds stays 3 days.
    const Case cases[] = {
        {std::nullopt, "Not checked yet."},
        {now - 30 * 60, "Last checked less than an hour ago."},
        {now - 3599, "Last checked less than an hour ago."},
        {now - 3600, "Last checked an hour ago."},
        {now - 7199, "Last checked an hour ago."},
        {now - 7200, "Last checked 2 hours ago."},
        {now - 5 * 3600, "Last checked 5 hours ago."},
        {now - 86399, "Last checked 23 hours ago."},
        {now - 36 * 3600, "Last checked yesterday."},
        {now - 172800, "Last checked 2 days ago."},
        {now - 3 * 86400 - 5, "Last checked 3 days ago."},
        {now + 600, "Last checked less than an hour ago."},  // a time in the future
    };
    for (const Case& c : cases)
        EXPECT_EQ(last_check_phrase(c.last, now), c.phrase);
}

TEST(UpdatesPageText, VersionLine) {
    EXPECT_EQ(version_line(true, "Last checked yesterday."),
              "This is version 1.0.1. Last checked yesterday.");
    EXPECT_EQ(version_line(false, "Last checked yesterday."),
              "This is version 1.0.1. This build cannot check for updates (it was made "
              "without the release key).");
}

TEST(PageKeySteps, StepsAndWrapping) {
    // The flag reverses Tab only; the page keys keep their direction with it. nullopt, unlike a
    // step, means the key does not change the page.
    EXPECT_EQ(page_step(VK_NEXT, false), 1);
    EXPECT_EQ(page_step(VK_NEXT, true), 1);
    EXPECT_EQ(page_step(VK_PRIOR, false), -1);
    EXPECT_EQ(page_step(VK_TAB, false), 1);
    EXPECT_EQ(page_step(VK_TAB, true), -1);
    EXPECT_EQ(page_step(VK_DOWN, false), std::nullopt);
    EXPECT_EQ(page_step('G', false), std::nullopt);

    struct Case {
        int current;
        int step;
        int page;
    };
    // Five pages, 0 to 4, wrap at both ends: 4 + 1 gives 0 and 0 - 1 gives 4. A current page of -1
    // is taken as 0 first, so stepping back from it gives 4.
    const Case cases[] = {
        {0, 1, 1},  {3, 1, 4},  {4, 1, 0},  {0, -1, 4},
        {2, -1, 1}, {-1, 1, 1}, {-1, -1, 4}};  // no selection counts as the first page
    for (const Case& c : cases)
        EXPECT_EQ(page_after(c.current, c.step), c.page) << c.current << " " << c.step;
}

TEST(DpiArithmetic, ScalingTruncates) {
    EXPECT_EQ(scale_to_dpi(760, 96), 760);
    EXPECT_EQ(scale_to_dpi(760, 144), 1140);
    EXPECT_EQ(scale_to_dpi(466, 120), 582);  // 582.5
    // Points become pixels as size * dpi / 72, cut towards zero: 17 * 96 / 72 is 22.67 and gives
    // 22. The sign is negative because Windows reads a negative font height as character height,
    // not cell height.
    EXPECT_EQ(font_height(10, 96), -13);
    EXPECT_EQ(font_height(17, 96), -22);
    EXPECT_EQ(font_height(12, 96), -16);
    EXPECT_EQ(font_height(10, 144), -20);
    EXPECT_EQ(font_height(17, 144), -34);
    EXPECT_EQ(font_height(12, 144), -24);
}

}  // namespace
}  // namespace vantoli::app
