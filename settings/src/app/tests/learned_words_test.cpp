// SPDX-License-Identifier: GPL-3.0-or-later
// The learned-words line of the Suggestions page: the count of learned.tsv's keys and
// the forget button with its question.
#include "settings_driver.h"
#include "test_paths.h"

#include "store/settings_store.h"

#include <gtest/gtest.h>

namespace vantoli::app::testing {
namespace {

// Runs the settings program as a separate process and compares what its Suggestions page shows
// with the learned-words file on disk. Control 332 carries the count, 331 is the forget button,
// and a click on 330 makes the program count again. Forgetting opens a message box inside the
// button's click, so the helpers find that box from outside, answer it, and wait for the click to
// finish before a test looks at the outcome. All tests work on the same data folder, which is why
// the fixture resets settings and files before and after each one.
std::filesystem::path learned_file() {
    return data_folder() / store::kLearnedFile;
}

struct Question {
    HWND box = nullptr;
    std::string text;
};

struct OwnedBox {
    HWND owner;
    HWND box;
};

// EnumWindows callback: FALSE ends the enumeration at the first match, TRUE goes on to the next
// window. #32770 is the system's dialog class, which message boxes share with other dialogs, so
// the owner check is what ties the box to this program's window.
BOOL CALLBACK find_owned_box(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<OwnedBox*>(param);
    // A longer class name is cut to 15 characters, which still cannot equal the six of #32770.
    wchar_t name[16];
    if (GetWindow(window, GW_OWNER) == search->owner && GetClassNameW(window, name, 16) > 0 &&
        std::wstring_view(name) == L"#32770" && IsWindowVisible(window)) {
        search->box = window;
        return FALSE;
    }
    return TRUE;
}

// The message box owned by the settings window, once it is up.
Question wait_for_question(HWND owner) {
    OwnedBox search{owner, nullptr};
    // The outcome is read from search.box and not from EnumWindows, which also returns FALSE when
    // the callback stops it. If no box turns up, the pointer stays null and the caller has to
    // check it.
    wait_until([&] {
        EnumWindows(find_owned_box, reinterpret_cast<LPARAM>(&search));
        return search.box != nullptr;
    });
    Question q;
    // The box's text is in its child control 0xFFFF; with no box, the text stays empty.
    q.box = search.box;
    if (q.box != nullptr)
        q.text = utf8_text_of(GetDlgItem(q.box, 0xFFFF));
    return q;
}

// After the box has gone and its owner is enabled again, the click handler finishes without
// reading messages, so a message round trip waits until the count has been refreshed.
void wait_for_answer_handled(const SettingsProcess& program, HWND box) {
    wait_until([&] { return !IsWindow(box) && IsWindowEnabled(program.window()); });
    SendMessageW(program.window(), WM_NULL, 0, 0);
}

// Clicks the forget button (its message box runs inside the click) and answers.
void forget_and_answer(const SettingsProcess& program, int answer) {
    // This press has to return while the box is still open, or the wait on the next line would
    // never be reached.
    press_button(program.control(331));
    const Question q = wait_for_question(program.window());
    // A failed ASSERT returns from this helper only; the calling test carries on with its own
    // checks.
    ASSERT_NE(q.box, nullptr) << "no question was asked";
    EXPECT_EQ(text_of(q.box), L"Vantoli Settings");
    EXPECT_EQ(q.text,
              "Forget the words you picked from the suggestion list?\n\nSuggestions go back to "
              "their usual order. Your picks are only stored on this computer, and this deletes "
              "them.");
    EXPECT_NE(GetDlgItem(q.box, IDYES), nullptr);
    EXPECT_NE(GetDlgItem(q.box, IDNO), nullptr);
    // The answer doubles as the id of the box's button, so IDYES and IDNO can be passed straight
    // to GetDlgItem.
    press_button(GetDlgItem(q.box, answer));
    wait_for_answer_handled(program, q.box);
}

class LearnedWordsTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_settings_and_files(); }
    void TearDown() override { reset_settings_and_files(); }
};

TEST_F(LearnedWordsTest, CountsKeysAtStartAndAfterEverySettingsClick) {
    struct Case {
        // nullopt means no file at all, as opposed to an empty one.
        std::optional<std::string> file;
        const char* shown;
        bool can_forget;
    };
    // Keys are counted, not lines: nmste twice and mero once give 2. A key with nothing after its
    // tab still counts, CR LF ends and a last line without an end are accepted, and a key that is
    // not valid UTF-8 is left out.
    const Case cases[] = {
        {std::nullopt, "Nothing learned yet.", false},
        {"", "Nothing learned yet.", false},
        {"nmste\tनमस्ते\n", "1 word learned.", true},
        {"nmste\tनमस्ते\nnmste\tनमस्कार\nmero\tमेरी\n", "2 words learned.", true},
        {"abc\t\n", "1 word learned.", true},
        {"a\tx\r\nb\ty\r\nc\tz", "3 words learned.", true},
        {"\xff\xfe\tx\n", "Nothing learned yet.", false},
    };
    // One process serves all the cases, so each count must come from a fresh look at the file and
    // not from the one made at start.
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    select_page(program.window(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Removed first, so that the nullopt case does not see the previous case's file.
        std::filesystem::remove(learned_file());
        if (c.file)
            write_file(learned_file(), *c.file);
        click(program.control(330));
        EXPECT_EQ(utf8_text_of(program.control(332)), c.shown);
        EXPECT_EQ(is_enabled(program.control(331)), c.can_forget);
    }
    EXPECT_EQ(program.close(), 0u);

    write_file(learned_file(), "a\tx\nb\ty\n");
    // The second process gets no page selection and no click before its count is read.
    SettingsProcess again(settings_exe());
    ASSERT_NE(again.window(), nullptr);
    EXPECT_EQ(utf8_text_of(again.control(332)), "2 words learned.") << "counted at creation";
    EXPECT_TRUE(is_enabled(again.control(331)));
}

TEST_F(LearnedWordsTest, ForgettingAsksAndDeletesOnlyOnYes) {
    const std::string picks = "nmste\tनमस्ते\nmero\tमेरी\n";
    write_file(learned_file(), picks);
    // A plain DeleteFile refuses a read-only file, so this makes the Yes branch prove that the
    // attribute does not stop the deletion.
    SetFileAttributesW(learned_file().wstring().c_str(), FILE_ATTRIBUTE_READONLY);
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    select_page(program.window(), 1);

    // No comes first because it must leave everything as it was, including a button that can ask
    // again in the same window.
    forget_and_answer(program, IDNO);
    EXPECT_EQ(read_file(learned_file()), picks);
    EXPECT_EQ(utf8_text_of(program.control(332)), "2 words learned.");

    forget_and_answer(program, IDYES);
    EXPECT_FALSE(std::filesystem::exists(learned_file())) << "read-only, and deleted all the same";
    EXPECT_EQ(utf8_text_of(program.control(332)), "Nothing learned yet.");
    EXPECT_FALSE(is_enabled(program.control(331)));
    EXPECT_EQ(program.close(), 0u);
}

TEST_F(LearnedWordsTest, YesWhenTheFileIsAlreadyGone) {
    write_file(learned_file(), "nmste\tनमस्ते\n");
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    select_page(program.window(), 1);
    press_button(program.control(331));
    const Question q = wait_for_question(program.window());
    ASSERT_NE(q.box, nullptr);
    // The file vanishes between question and answer. Yes must then end in the same state as a real
    // deletion: nothing learned and the button disabled.
    std::filesystem::remove(learned_file());
    press_button(GetDlgItem(q.box, IDYES));
    wait_for_answer_handled(program, q.box);
    EXPECT_EQ(utf8_text_of(program.control(332)), "Nothing learned yet.");
    EXPECT_FALSE(is_enabled(program.control(331)));
    EXPECT_EQ(program.close(), 0u);
}

}  // namespace
}  // namespace vantoli::app::testing
