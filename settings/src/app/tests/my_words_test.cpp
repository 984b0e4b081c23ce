// SPDX-License-Identifier: GPL-3.0-or-later
// The My words editor over %APPDATA%\Vantoli\my-words.txt: loading, saving with LF line
// ends and the count, saving when leaving the page or closing, and failed saves.
#include "settings_driver.h"
#include "test_paths.h"

#include "store/settings_store.h"
#include "win/utf16.h"

#include <gtest/gtest.h>

namespace vantoli::app::testing {
namespace {

std::filesystem::path my_words_file() {
    return data_folder() / store::kMyWordsFile;
}

// Replaces the editor's text the way typing or pasting does, which marks it changed.
void replace_editor_text(HWND editor, const std::string& utf8) {
    const std::wstring text = win::to_utf16(utf8);
    // From 0 to -1 selects the whole text, so the replacement leaves nothing of the old one.
    SendMessageW(editor, EM_SETSEL, 0, -1);
    // The edit control lives in another process; Windows copies the string across for this
    // message, and SendMessageW returns only after it was handled, so the local buffer lives long
    // enough.
    SendMessageW(editor, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

class MyWordsTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_settings_and_files(); }
    void TearDown() override { reset_settings_and_files(); }
};

TEST_F(MyWordsTest, SaveButtonWritesLfLinesAndShowsTheCount) {
    struct Case {
        const char* typed;
        const char* file;
        const char* shown;
    };
    const Case cases[] = {
        {"नमस्ते namaste\r\nनमस्ते namaskar\r\n# note\r\nhello नमस्ते",
         "नमस्ते namaste\nनमस्ते namaskar\n# note\nhello नमस्ते",
         "Saved: 1 word, from 2 of 3 lines.\r\nLine 4 was not used: \"hello\" is not a word in "
         "Nepali letters. Start the line with the Nepali word."},
        {"श्रेया श्रेय\r\nराम ram\r\n", "श्रेया श्रेय\nराम ram\n",
         "Saved: 1 word, from 1 of 2 lines.\r\nLine 1 was not used: the spelling \"श्रेय\" is not "
         "in Latin letters. Press Ctrl+G before typing spellings."},
        {"", "", "Saved: 0 words."},
        {"राम ram\r\nसीता sita\r\nगीता gita\r\n", "राम ram\nसीता sita\nगीता gita\n",
         "Saved: 3 words."},
    };
    std::filesystem::remove_all(data_folder());  // saving creates the folder
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    select_page(program.window(), 2);
    EXPECT_EQ(utf8_text_of(program.control(402)), "");
    // The window stays open across the cases, so each save must replace both the file and the
    // message of the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        replace_editor_text(program.control(400), c.typed);
        send_button_press(program.control(401));
        EXPECT_EQ(read_file(my_words_file()), c.file);
        EXPECT_EQ(utf8_text_of(program.control(402)), c.shown);
    }
    EXPECT_EQ(program.close(), 0u);
}

TEST_F(MyWordsTest, LoadsTheFileAndSavesUnchangedTextOnlyWhenAsked) {
    // Another editor's CR LF lines show as CR CR LF, which the edit control draws as one break.
    write_file(my_words_file(), "ऋचिका richika\r\nराम ram\n");
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    // Each LF gains a CR whether or not one is already there: the first line's CR LF becomes CR CR
    // LF, the second line's LF becomes CR LF.
    EXPECT_EQ(utf8_text_of(program.control(400)), "ऋचिका richika\r\r\nराम ram\r\n");

    select_page(program.window(), 2);
    select_page(program.window(), 0);  // leaving without a change does not save
    // With the file gone, a save on leaving would show itself by creating it again.
    std::filesystem::remove(my_words_file());
    select_page(program.window(), 2);
    select_page(program.window(), 1);
    EXPECT_FALSE(std::filesystem::exists(my_words_file()));

    select_page(program.window(), 2);
    send_button_press(program.control(401));  // the button saves even an unchanged text
    // Saving takes one CR away before each LF, so CR CR LF turns back into CR LF and the file
    // keeps its mixed line ends byte for byte. The extra CR does not spoil the first line either,
    // as both words are counted.
    EXPECT_EQ(read_file(my_words_file()), "ऋचिका richika\r\nराम ram\n");
    EXPECT_EQ(utf8_text_of(program.control(402)), "Saved: 2 words.");
    EXPECT_EQ(program.close(), 0u);
}

TEST_F(MyWordsTest, LeavingThePageOrClosingSavesAChangedText) {
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    select_page(program.window(), 2);
    // This text ends in a line break and the later ones do not; the file follows the editor in
    // both cases, with no line end added.
    replace_editor_text(program.control(400), "सीता sita\r\n");
    select_page(program.window(), 0);
    EXPECT_EQ(read_file(my_words_file()), "सीता sita\n");
    EXPECT_EQ(utf8_text_of(program.control(402)), "Saved: 1 word.");

    // Between other pages nothing is written.
    std::filesystem::remove(my_words_file());
    select_page(program.window(), 1);
    select_page(program.window(), 4);
    EXPECT_FALSE(std::filesystem::exists(my_words_file()));

    select_page(program.window(), 2);
    replace_editor_text(program.control(400), "गीता gita");
    select_page(program.window(), 4);
    EXPECT_EQ(read_file(my_words_file()), "गीता gita");

    select_page(program.window(), 2);
    replace_editor_text(program.control(400), "राम ram");
    // Closing from page 2 involves no page change, so the close itself has to save, and it must do
    // so before the process ends.
    send_button_press(program.control(101));  // Close
    EXPECT_EQ(program.wait_for_exit(), 0u);
    EXPECT_EQ(read_file(my_words_file()), "राम ram");
}

TEST_F(MyWordsTest, FailedSaveKeepsTheTextMarkedForTheNextTry) {
    std::filesystem::create_directories(my_words_file());  // a folder where the file should be
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    select_page(program.window(), 2);
    replace_editor_text(program.control(400), "राम ram");
    send_button_press(program.control(401));
    EXPECT_EQ(utf8_text_of(program.control(402)), "Could not save. Try again.");

    // The path is free again, so the next attempt can succeed without any new typing.
    std::filesystem::remove(my_words_file());
    select_page(program.window(), 0);  // still marked changed, so leaving tries again
    EXPECT_EQ(read_file(my_words_file()), "राम ram");
    EXPECT_EQ(utf8_text_of(program.control(402)), "Saved: 1 word.");
    EXPECT_EQ(program.close(), 0u);
}

TEST_F(MyWordsTest, WithoutAppDataNothingIsReadOrWritten) {
    write_file(my_words_file(), "राम ram\n");
    // The nullopt takes APPDATA out of the child's environment only. The test still finds the file
    // in the usual folder and can check that it was left alone.
    SettingsProcess program(settings_exe(), {{L"APPDATA", std::nullopt}});
    ASSERT_NE(program.window(), nullptr);
    EXPECT_EQ(utf8_text_of(program.control(400)), "");
    select_page(program.window(), 2);
    // Even an explicit save has no folder to write to, so it must report failure like any other
    // failed save.
    send_button_press(program.control(401));
    EXPECT_EQ(utf8_text_of(program.control(402)), "Could not save. Try again.");
    EXPECT_EQ(read_file(my_words_file()), "राम ram\n");
    EXPECT_EQ(program.close(), 0u);
}

TEST_F(MyWordsTest, InvalidUtf8IsShownKeptAndSaidSo) {
    // Cut inside a character, as a save that ran out of disk left it once.
    const std::string bytes = "राम ram\nसीता sita\nगी\xE0\xA4";
    write_file(my_words_file(), bytes);
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    // The last two bytes begin a three-byte character that never ends; each of them is shown as
    // its own U+FFFD.
    EXPECT_EQ(utf8_text_of(program.control(400)), "राम ram\r\nसीता sita\r\nगी\uFFFD\uFFFD");
    EXPECT_EQ(utf8_text_of(program.control(402)),
              "my-words.txt was not valid UTF-8 text; a copy of it is kept as my-words.txt.bak.");
    std::filesystem::path copy = my_words_file();
    // += lengthens the file name itself, where /= would have made a path below it.
    copy += ".bak";
    EXPECT_EQ(read_file(copy), bytes);
    // The editor now holds replacement characters in place of the original bytes. Loading must not
    // count as a change, or this close would write them over the file.
    EXPECT_EQ(program.close(), 0u);
    EXPECT_EQ(read_file(my_words_file()), bytes) << "nothing is saved over it unasked";
}

// A folder in the file's place cannot be read, nor copied aside: the editor
// shows nothing and says what saving will do, as the Linux preferences do.
TEST_F(MyWordsTest, AFileThatCannotBeReadIsSaidToBeSo) {
    std::filesystem::path copy = my_words_file();
    copy += ".bak";
    // An old copy would make the later check for its absence meaningless.
    std::filesystem::remove(copy);
    std::filesystem::create_directories(my_words_file());
    SettingsProcess program(settings_exe());
    ASSERT_NE(program.window(), nullptr);
    EXPECT_EQ(utf8_text_of(program.control(400)), "");
    EXPECT_EQ(utf8_text_of(program.control(402)),
              "my-words.txt could not be read. Saving replaces it with what is shown here.");
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_EQ(program.close(), 0u);
    std::filesystem::remove_all(my_words_file());
}

TEST_F(MyWordsTest, SaveOnAFullDiskKeepsTheOldFileAndTheWindow) {
    // The host's folders are drive Z: under Wine.
    const std::filesystem::path disk = std::string("Z:") + VANTOLI_SMALL_DISK;
    // The marker file means the path is an ordinary folder, where the save would succeed and the
    // test would fail for no good reason.
    if (std::filesystem::exists(disk / "not-a-small-disk"))
        GTEST_SKIP() << "no small disk could be mounted for this test";
    const std::filesystem::path folder = disk / "Vantoli";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The disk must have room for the old text but not for the new one beside it, so these two
    // sizes depend on the size of the disk. The current length is put into each line to make every
    // spelling different.
    std::string old_words;
    while (old_words.size() < 40000)
        old_words += "राम ram" + std::to_string(old_words.size()) + "\n";
    std::string new_words;
    while (new_words.size() < 80000)
        new_words += "सीता sita" + std::to_string(new_words.size()) + "\r\n";
    write_file(folder / store::kMyWordsFile, old_words);

    SettingsProcess program(settings_exe(), {{L"APPDATA", disk.wstring()}});
    ASSERT_NE(program.window(), nullptr);
    select_page(program.window(), 2);
    replace_editor_text(program.control(400), new_words);
    send_button_press(program.control(401));
    // The old file must still be complete here, so the new text cannot have been written straight
    // over it.
    EXPECT_EQ(utf8_text_of(program.control(402)), "Could not save. Try again.");
    EXPECT_EQ(read_file(folder / store::kMyWordsFile), old_words) << "the old file stays whole";

    // Posted, so the test does not wait inside the close. nullopt from wait_for_exit means the
    // process was still running after the 2000 ms.
    PostMessageW(program.window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.wait_for_exit(2000), std::nullopt) << "a failed save keeps the window open";
    EXPECT_EQ(utf8_text_of(program.control(402)),
              "Could not save, so the window stays open. Close it again to leave without saving.");
    EXPECT_EQ(program.close(), 0u) << "closing again leaves";
    EXPECT_EQ(read_file(folder / store::kMyWordsFile), old_words);
    // Counts the folder's entries: exactly one may remain, the old word file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vantoli::app::testing
