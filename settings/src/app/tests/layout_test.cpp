// SPDX-License-Identifier: GPL-3.0-or-later
// The window as built: every control of the table in creation order, its class, style,
// exact text and position at the prefix's dpi, and the main window around them.
#include "settings_driver.h"
#include "test_paths.h"

#include "win/utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantoli::app::testing {
namespace {

// Starts the real program in a process of its own and compares its window with a table written out
// by hand. expected_controls lists the controls in creation order with coordinates at 96 dpi;
// expect_window_as_built walks the window's children in the same order and scales each row to the
// dpi under test. It also checks the frame, the fit on the monitor, the first focus and the page
// list. One test does this at 96 dpi and one at 144. A control added, moved or reworded in the
// program needs the same change in the table.
struct Expected {
    const wchar_t* window_class;
    int id;
    int x, y, width, height;
    std::string text;
    DWORD style;  // besides WS_CHILD
};

// The About text's last line names the sources of the word data.
constexpr const char* kAboutWordData =
    "The word list includes words from hunspell-ne and mythes-ne (LGPL-2.1), "
    "tesseract-ocr-nep (Apache-2.0), FLORES and Wikipedia (CC BY-SA 4.0), OpenSLR-43 "
    "(Apache-2.0), Common Voice (CC0 1.0) and Google's Nepali lexicon (CC BY 4.0).";

// Table rows must use this very pointer for buttons: the radio button check in
// expect_window_as_built compares addresses, not letters, so a separate literal with the same text
// might not match.
constexpr const wchar_t* kButtonClass = L"Button";
// Plain labels carry no style bits of their own, as SS_LEFT is 0.
constexpr DWORD kStatic = 0;
// The tab stop given here is not what the check expects of a radio button; there it depends on
// which button of the group is checked.
constexpr DWORD kRadio = WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD kCheck = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
// Marks the first control of a group. Control 200 carries it and 201 and 202 do not, so those
// three form one choice; 203 starts the next group.
constexpr DWORD kG = WS_GROUP;

// Labels the program never looks up have id 0. Rows of different pages share coordinates, such as
// the headings at 216, 16, because all pages exist in one window and only their visibility
// differs. The ampersands belong to the exact text, marking the Alt-key letters. Row 602 leaves
// its text empty, since the notices are compared with expected_notices instead.
std::vector<Expected> expected_controls() {
    // The site host is set at build time and turns up twice below: in the paragraph about the
    // check and as the caption of button 510.
    const std::string host = VANTOLI_EXPECTED_SITE_HOST;
    const wchar_t* S = L"Static";
    const wchar_t* B = kButtonClass;
    return {
        {S, 0, 16, 16, 184, 32, "Vantoli", kStatic},
        {L"ListBox", 100, 16, 60, 184, 108, "",
         WS_BORDER | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | kG},
        {S, 601, 16, 392, 184, 20, "Version 1.0.1", kStatic},
        {S, 0, 16, 416, 184, 40, "What you type stays on this PC.", kStatic},
        {S, 0, 216, 16, 520, 34, "Typing", kStatic},
        {S, 0, 216, 62, 520, 20, "How keys become Nepali", kStatic},
        {B, 200, 216, 86, 520, 26, "&Romanized: type by sound (namaste → नमस्ते), with suggestions",
         kRadio | kG},
        {B, 201, 216, 114, 372, 26, "&Traditional layout: each key types one letter (k → प)",
         kRadio},
        {B, 202, 216, 142, 372, 26, "&Preeti layout: type as in Preeti, get Unicode (wd{ → धर्म)",
         kRadio},
        {B, 203, 600, 124, 136, 32, "&Keyboard chart…", kButton | kG},
        {S, 0, 216, 186, 520, 20, "Romanized spelling", kStatic},
        {B, 210, 216, 210, 520, 26,
         "&Standard: doubled vowels and capitals (kaaThmaaDauM → काठमाडौं)", kRadio | kG},
        {B, 211, 216, 238, 520, 26, "&Classic: ha* → हं, ha** → हँ, / keeps letters apart", kRadio},
        {S, 0, 216, 282, 520, 20, "Shortcuts", kStatic},
        {S, 0, 216, 306, 520, 84,
         "Ctrl + G switches between Nepali and English typing.\r\nWin + Space switches between "
         "keyboards (English and Vantoli).\r\nIn the suggestion list: Space or Enter takes the "
         "highlighted word, Up and Down move, 1 to 9 pick, Esc keeps exactly what the rules give.",
         kStatic},
        {S, 0, 216, 404, 520, 20, "Changes apply in a program when you next switch to it.",
         kStatic},
        {S, 0, 216, 16, 520, 34, "Suggestions", kStatic},
        {S, 600, 216, 54, 520, 20, "", kStatic},
        {B, 300, 216, 78, 520, 24, "Show &word suggestions", kCheck | kG},
        {S, 0, 216, 102, 520, 20, "A list of Nepali words appears while you type Romanized.",
         kStatic},
        {S, 0, 216, 136, 520, 20, "Space key chooses", kStatic},
        {B, 310, 216, 160, 240, 24, "The &first suggestion", kRadio | kG},
        {B, 311, 466, 160, 260, 24, "&Exactly what I typed", kRadio},
        {S, 0, 216, 200, 520, 20, "Number of suggestions", kStatic},
        {B, 320, 216, 224, 70, 24, "&3", kRadio | kG},
        {B, 321, 296, 224, 70, 24, "&5", kRadio},
        {B, 322, 376, 224, 70, 24, "&9", kRadio},
        {B, 330, 216, 266, 520, 24, "&Learn from my choices", kCheck | kG},
        {S, 0, 216, 290, 520, 20, "Words you pick move up next time. Stored only on this PC.",
         kStatic},
        {B, 331, 216, 320, 220, 32, "Clear what it &learned…", kButton | kG},
        {S, 332, 448, 326, 280, 20, "Nothing learned yet.", kStatic},
        {S, 0, 216, 376, 520, 44,
         "Your typing stays on this PC. Vantoli never sends what you type anywhere, works without "
         "internet, and types English letters in password boxes.",
         kStatic},
        {S, 0, 216, 16, 520, 34, "My words", kStatic},
        {S, 0, 216, 56, 520, 60,
         "Names and words the word list does not know. One per line: the Nepali word, then the "
         "Latin spellings you type for it, separated by spaces. For example:  ऋचिका richika",
         kStatic},
        {L"Edit", 400, 216, 124, 520, 160, "",
         WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | kG},
        {B, 401, 216, 296, 160, 32, "&Save my words", kButton | kG},
        {S, 402, 216, 336, 520, 112, "", kStatic},
        {S, 0, 216, 16, 520, 34, "Updates", kStatic},
        {B, 700, 216, 62, 520, 26, "&Ask me when an update is ready (checked once a week)",
         kRadio | kG},
        {B, 701, 216, 90, 520, 26, "Do &not check for updates", kRadio},
        {S, 0, 216, 124, 520, 84,
         "The check downloads one small file from " + host +
             " and sends only this app's version number. We count checks by version and "
             "country, never by address. Nothing about you or your typing is sent. An update is "
             "installed only if it carries Vantoli's signature, and only when you choose Install.",
         kStatic},
        {B, 702, 216, 220, 140, 32, "&Check now", kButton | kG},
        {S, 703, 368, 226, 360, 40, "", kStatic},
        {S, 704, 216, 280, 520, 44,
         "This is version 1.0.1. This build cannot check for updates (it was made without the "
         "release key).",
         kStatic},
        {S, 0, 216, 16, 520, 34, "About", kStatic},
        {S, 500, 216, 60, 520, 220,
         "Vantoli for Windows\r\nVersion 1.0.1\r\n\r\nTypes Nepali in every program: Romanized "
         "(type by sound), the Traditional layout or the Preeti layout.\r\n\r\nWhat you type stays "
         "on this computer. Nothing you type is sent anywhere.\r\n\r\n" +
             std::string(kAboutWordData),
         kStatic},
        {L"Edit", 602, 216, 60, 520, 220, "",
         WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY},
        {B, 510, 216, 296, 200, 32, host, kButton | kG},
        {B, 513, 428, 296, 200, 32, "Keyboard layout chart", kButton},
        {B, 511, 216, 340, 200, 32, "Send feedback", kButton},
        {B, 512, 428, 340, 200, 32, "Third-party notices", kButton},
        {B, 101, 636, 452, 100, 32, "Close", kButton | kG},
    };
}

// The notices as assembled at build time, with the CR LF line ends the control shows.
std::string expected_notices() {
    // value() throws when the file cannot be read, so a missing file fails the test instead of
    // comparing with an empty text.
    std::string text = read_file(assembled_notices()).value();
    std::string out;
    for (char c : text) {
        // "a\nb" becomes "a\r\nb". The file must have bare LF line ends; one with CR LF would get
        // a second CR.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

int scaled(int pixels, int dpi) {
    // Multiplying first keeps the fraction of the scale: 114 * 144 / 96 is 171, while 144 / 96 on
    // its own would be cut to 1.
    return pixels * dpi / 96;
}

// A failed ASSERT in here leaves only this function; the calling test goes on and still closes the
// program.
void expect_window_as_built(HWND window, int dpi) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    EXPECT_EQ(text_of(window), L"Vantoli Settings");
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    const DWORD wanted = WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // Compared with the whole mask because WS_CAPTION consists of two bits, and a plain non-zero
    // test would accept either one alone.
    EXPECT_EQ(style & wanted, wanted);
    // The window has a fixed size: no sizing frame and no maximise box.
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
    EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);

    RECT client{};
    GetClientRect(window, &client);
    // The client area is measured without the frame: 760 by 500 at 96 dpi, 1140 by 750 at 144.
    EXPECT_EQ(client.right, scaled(760, dpi));
    EXPECT_EQ(client.bottom, scaled(500, dpi));
    // Wherever the default place would put it, the window is wholly on its monitor.
    RECT outer{};
    GetWindowRect(window, &outer);
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is filled in first.
    monitor.cbSize = sizeof(monitor);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor));
    // rcWork leaves out the taskbar, so the window may not lie under it either.
    EXPECT_GE(outer.left, monitor.rcWork.left);
    EXPECT_GE(outer.top, monitor.rcWork.top);
    EXPECT_LE(outer.right, monitor.rcWork.right);
    EXPECT_LE(outer.bottom, monitor.rcWork.bottom);
    EXPECT_EQ(focus_of(window), GetDlgItem(window, 100)) << "the page list has the focus";

    const std::vector<Expected> expected = expected_controls();
    std::size_t index = 0;
    // Walks the direct children in sibling order, which has to equal the table's order. Controls
    // of hidden pages are included.
    for (HWND c = GetWindow(window, GW_CHILD); c != nullptr;
         c = GetWindow(c, GW_HWNDNEXT), ++index) {
        // Stops before a surplus control would index past the end of the table; the count after
        // the loop catches the opposite case, too few controls.
        ASSERT_LT(index, expected.size()) << "more controls than the table";
        const Expected& e = expected[index];
        SCOPED_TRACE("control " + std::to_string(index) + " id " + std::to_string(e.id));
        wchar_t name[32];
        GetClassNameW(c, name, 32);
        // Windows treats class names without regard to case, so the comparison does too.
        EXPECT_EQ(_wcsicmp(name, e.window_class), 0) << win::to_utf8(name);
        EXPECT_EQ(GetDlgCtrlID(c), e.id);
        const RECT r = rect_in_parent(c);
        EXPECT_EQ(r.left, scaled(e.x, dpi));
        EXPECT_EQ(r.top, scaled(e.y, dpi));
        // Sizes are compared as differences, so a wrong position does not also show up as a wrong
        // size.
        EXPECT_EQ(r.right - r.left, scaled(e.width, dpi));
        EXPECT_EQ(r.bottom - r.top, scaled(e.height, dpi));
        const auto s = static_cast<DWORD>(GetWindowLongW(c, GWL_STYLE));
        // The low 16 bits hold the styles of the control's own class, such as BS_ and ES_. The WS_
        // bits above them are compared selectively, since visibility depends on the page shown.
        EXPECT_EQ(s & 0xFFFF, e.style & 0xFFFF) << "control style";
        EXPECT_EQ(s & (WS_GROUP | WS_VSCROLL | WS_BORDER),
                  e.style & (WS_GROUP | WS_VSCROLL | WS_BORDER));
        // Checking a radio button gives it the tab stop of its group, and takes it from the rest.
        const bool radio = (e.style & 0xF) == BS_AUTORADIOBUTTON && e.window_class == kButtonClass;
        // For a radio button the table's WS_TABSTOP is ignored and the checked state decides;
        // other controls must match their row.
        EXPECT_EQ((s & WS_TABSTOP) != 0, radio ? is_checked(c) : (e.style & WS_TABSTOP) != 0);
        const bool edge = (GetWindowLongW(c, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
        // Only the two edit controls, 400 and 602, have the sunken edge. The list box has a plain
        // border instead.
        EXPECT_EQ(edge, std::wstring_view(e.window_class) == L"Edit");
        if (e.id == 602)
            EXPECT_EQ(utf8_text_of(c), expected_notices());
        else
            EXPECT_EQ(utf8_text_of(c), e.text);
    }
    EXPECT_EQ(index, expected.size());

    HWND list = GetDlgItem(window, 100);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 5);
    const wchar_t* pages[] = {L"Typing", L"Suggestions", L"My words", L"Updates", L"About"};
    for (int i = 0; i < 5; ++i) {
        wchar_t item[32] = {};
        // LB_GETTEXT takes no buffer length, so the array must have room for the longest name.
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
        EXPECT_STREQ(item, pages[i]);
    }
    // The list's selection and the visible controls are separate things that could disagree, so
    // both are checked.
    EXPECT_EQ(selected_page(window), 0);
    EXPECT_EQ(shown_page(window), 0);
}

class LayoutTest : public ::testing::Test {
  protected:
    // Texts such as "Nothing learned yet." hold only with nothing stored, so each test starts from
    // a reset.
    void SetUp() override { reset_settings_and_files(); }
    void TearDown() override { reset_settings_and_files(); }
};

TEST_F(LayoutTest, At96Dpi) {
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    expect_window_as_built(program.window(), 96);
    EXPECT_EQ(program.close(), 0u);
}

TEST_F(LayoutTest, At144Dpi) {
    // Set before the program starts, so that its window is created at this dpi. Locals are
    // destroyed in reverse order, so this one also outlasts the program object.
    const ScreenDpi dpi(144);
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    expect_window_as_built(program.window(), 144);
    EXPECT_EQ(program.close(), 0u);
    // The fonts are checked inside a process of their own at this dpi.
    EXPECT_EQ(
        run_program(host_path(VANTOLI_IN_PROCESS_TESTS), L" --gtest_filter=InProcessWindow.*"), 0u);
}

}  // namespace
}  // namespace vantoli::app::testing
