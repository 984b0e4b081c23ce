// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window in this process, on a real display: its controls
// are clicked as a user clicks them, and the settings and files checked.

#include "pages.h"
#include "preferences_window.h"

#include "typing_store.h"

#include "scratch_folder.h"
#include "test_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include <filesystem>

namespace vantoli::preferences {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::write_file;

// Drives the real preferences window through its widgets and checks what reaches GSettings, the
// word files and the labels. A test first stores the settings and files it needs, then calls
// open(), which fills the shared state_ and builds the window from it; after that the test finds
// its widgets in state_. There is no running main loop, so settle() handles the GTK events that
// are pending, after opening and after destroying the window.
void settle() {
    while (gtk_events_pending())
        gtk_main_iteration();
}

class PreferencesTest : public ::testing::Test {
  protected:
    // gtk_init_check returns false where there is no display, which fails the suite with a
    // message; gtk_init would end the whole program.
    static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }

    void SetUp() override {
        folder_ = test::scratch_folder("prefs");
        settings_ = linuxbase::open_typing_settings();
        ASSERT_TRUE(settings_) << "the schema is not installed for the test";
        // The settings are kept outside the scratch folder and TearDown does not reset them, so
        // each test starts by clearing what an earlier one stored.
        for (const char* key :
             {"mode", "scheme", "suggestions", "space-as-typed", "suggestion-count", "learn"})
            g_settings_reset(settings_.get(), key);
    }

    void TearDown() override {
        // The window is null when a test stopped before open(), as when SetUp fails: TearDown runs
        // even then.
        if (state_.window != nullptr)
            gtk_widget_destroy(state_.window);
        // Events left over from the closing window are handled while the folder still exists.
        settle();
        fs::remove_all(folder_);
    }

    // The typing settings are read once, here, so a test must store its values before this call to
    // see them in the window.
    void open() {
        state_.settings = settings_;
        state_.typing = linuxbase::load_typing_settings(settings_.get());
        state_.folder = folder_;
        open_preferences_window(state_);
        settle();
    }

    guint stored(const char* key) { return g_settings_get_uint(settings_.get(), key); }
    bool stored_flag(const char* key) {
        return g_settings_get_boolean(settings_.get(), key) != FALSE;
    }
    static bool checked(GtkWidget* toggle) {
        return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(toggle)) != FALSE;
    }
    static std::string text_of(GtkWidget* label) { return gtk_label_get_text(GTK_LABEL(label)); }

    fs::path folder_;
    linuxbase::GRef<GSettings> settings_;
    PreferencesState state_;
};

TEST_F(PreferencesTest, AClickSavesAllSixSettings) {
    // Stored out of range: shown as the defaults, and rewritten by the next save.
    g_settings_set_uint(settings_.get(), "mode", 7);
    g_settings_set_uint(settings_.get(), "suggestion-count", 7);
    open();
    EXPECT_TRUE(checked(state_.modes[0]));
    EXPECT_TRUE(checked(state_.counts[1]));

    gtk_button_clicked(GTK_BUTTON(state_.counts[2]));
    EXPECT_EQ(stored("suggestion-count"), 9u);
    // Only a count was clicked, yet the stored mode went from 7 to 0: a save writes the whole set,
    // not just the setting that changed.
    EXPECT_EQ(stored("mode"), 0u);

    gtk_button_clicked(GTK_BUTTON(state_.modes[1]));
    EXPECT_EQ(stored("mode"), 1u);
    EXPECT_FALSE(gtk_widget_get_sensitive(state_.schemes[0]));
    EXPECT_EQ(text_of(state_.romanized_only),
              "Suggestions are for Romanized typing (Typing page).");
    // Going back to the first mode must undo both effects: the schemes can be chosen again and the
    // note is emptied.
    gtk_button_clicked(GTK_BUTTON(state_.modes[0]));
    EXPECT_TRUE(gtk_widget_get_sensitive(state_.schemes[1]));
    EXPECT_EQ(text_of(state_.romanized_only), "");

    // A click on a check button flips it, so the values expected below rest on the defaults
    // restored in SetUp: space-as-typed goes from off to on, learn from on to off.
    gtk_button_clicked(GTK_BUTTON(state_.schemes[1]));
    gtk_button_clicked(GTK_BUTTON(state_.space_as_typed));
    gtk_button_clicked(GTK_BUTTON(state_.learn));
    EXPECT_EQ(stored("scheme"), 1u);
    EXPECT_TRUE(stored_flag("space-as-typed"));
    EXPECT_FALSE(stored_flag("learn"));

    // Without suggestions their choices are greyed out, learning is not.
    gtk_button_clicked(GTK_BUTTON(state_.suggestions));
    EXPECT_FALSE(stored_flag("suggestions"));
    EXPECT_FALSE(gtk_widget_get_sensitive(state_.counts[0]));
    EXPECT_FALSE(gtk_widget_get_sensitive(state_.space_first));
    EXPECT_TRUE(gtk_widget_get_sensitive(state_.learn));
}

TEST_F(PreferencesTest, LearnedWordsAreCountedByKey) {
    fs::create_directories(folder_);
    // Three lines but two keys: "nmste" has two words and counts once, "mero" is the second.
    write_file(folder_ / "learned.tsv", "nmste\tनमस्ते\nnmste\tनमस्कार\nmero\tमेरी\n");
    open();
    EXPECT_EQ(text_of(state_.learned_count), "2 words learned.");
    EXPECT_TRUE(gtk_widget_get_sensitive(state_.forget));
    fs::remove(folder_ / "learned.tsv");
    // The file was removed behind the window's back, so the count has to be asked for again before
    // the label and button can follow.
    refresh_learned_count(state_);
    EXPECT_EQ(text_of(state_.learned_count), "Nothing learned yet.");
    EXPECT_FALSE(gtk_widget_get_sensitive(state_.forget));
}

TEST_F(PreferencesTest, MyWordsAreSavedWithLfAndCounted) {
    open();
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(state_.editor));
    gtk_text_buffer_set_text(buffer, "नमस्ते namaste\r\nनमस्ते namaskar\r\n# note\r\nhello नमस्ते", -1);
    ASSERT_TRUE(save_my_words(state_, true));
    // Each CR is gone, and no line end is added after the last line.
    EXPECT_EQ(read_file(folder_ / "my-words.txt"),
              "नमस्ते namaste\nनमस्ते namaskar\n# note\nhello नमस्ते");
    EXPECT_EQ(text_of(state_.save_result),
              "Saved: 1 word, from 2 of 3 lines.\nLine 4 was not used: \"hello\" is not a word in "
              "Nepali letters. Start the line with the Nepali word.");
    // The permissions are compared whole, so a single bit for group or others fails the test: 0700
    // for the folder, 0600 for the file.
    EXPECT_EQ(fs::status(folder_).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder_ / "my-words.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // Leaving the page saves a changed text; an unchanged one is left alone.
    gtk_stack_set_visible_child(GTK_STACK(state_.stack), state_.my_words_page);
    // The page is shown before the text is changed, because it is the switch away from it that
    // saves.
    gtk_text_buffer_set_text(buffer, "ऋचिका richika\nश्रेया श्रेय\nघर ghar", -1);
    gtk_stack_set_visible_child_name(GTK_STACK(state_.stack), "typing");
    EXPECT_EQ(read_file(folder_ / "my-words.txt"), "ऋचिका richika\nश्रेया श्रेय\nघर ghar");
    EXPECT_EQ(text_of(state_.save_result),
              "Saved: 2 words, from 2 of 3 lines.\nLine 2 was not used: the spelling \"श्रेय\" is "
              "not in Latin letters. Press Ctrl+G before typing spellings.");
    // Removing the file shows whether a write takes place: the text is the same as at the last
    // save, so leaving the page must not bring the file back.
    fs::remove(folder_ / "my-words.txt");
    gtk_stack_set_visible_child(GTK_STACK(state_.stack), state_.my_words_page);
    gtk_stack_set_visible_child_name(GTK_STACK(state_.stack), "suggestions");
    EXPECT_FALSE(fs::exists(folder_ / "my-words.txt"));
}

TEST_F(PreferencesTest, AFileThatIsNotUtf8IsKeptAside) {
    fs::create_directories(folder_);
    // The byte 0xFF never occurs in UTF-8, so one bad line makes the whole file invalid. The copy
    // must hold the same bytes, and it is made on opening, before any save could replace the
    // original.
    write_file(folder_ / "my-words.txt", "ऋचिका richika\n\xff\n");
    open();
    EXPECT_EQ(read_file(folder_ / "my-words.txt.bak"), "ऋचिका richika\n\xff\n");
    EXPECT_EQ(text_of(state_.save_result),
              "my-words.txt was not valid UTF-8 text; a copy of it is kept as my-words.txt.bak.");
}

// A folder in the file's place cannot be read, nor copied aside: the editor
// shows nothing and says what saving will do, as the Windows settings program does.
TEST_F(PreferencesTest, AFileThatCannotBeReadIsSaidToBeSo) {
    // This makes my-words.txt itself a folder, not just the folder above it.
    fs::create_directories(folder_ / "my-words.txt");
    open();
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(state_.editor));
    EXPECT_EQ(gtk_text_buffer_get_char_count(buffer), 0);
    EXPECT_EQ(text_of(state_.save_result),
              "my-words.txt could not be read. Saving replaces it with what is shown here.");
    EXPECT_FALSE(fs::exists(folder_ / "my-words.txt.bak"));
}

// FIFOs in the files' places are passed over: the window opens at once,
// empty. The test holds their write ends and lets them go after a while, so
// that a window that waited on them would open late rather than never.
TEST_F(PreferencesTest, FifosInTheFilesPlacesDoNotHoldTheWindowUp) {
    fs::create_directories(folder_);
    std::vector<int> writers;
    for (const char* name : {"learned.tsv", "my-words.txt"}) {
        ASSERT_EQ(mkfifo((folder_ / name).c_str(), 0600), 0);
        // On Linux, opening a FIFO with O_RDWR returns at once, where O_WRONLY would wait for a
        // reader. With this end held open and nothing written, a plain read of the FIFO would
        // block.
        writers.push_back(::open((folder_ / name).c_str(), O_RDWR | O_CLOEXEC));
        ASSERT_GE(writers.back(), 0);
    }
    // Closing the write ends gives a waiting reader its end of file. The list of descriptors is
    // complete before the thread starts, so the two threads need no lock.
    std::thread letting_go([&] {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        for (int fd : writers)
            close(fd);
    });
    const auto start = std::chrono::steady_clock::now();
    open();
    // The time is taken before the join, which itself waits out the five seconds. A window held up
    // by a FIFO would need about five seconds to open and so miss the limit of four.
    const auto took = std::chrono::steady_clock::now() - start;
    // The thread uses `writers` by reference and must be joined before the test returns;
    // destroying a thread that is still joinable ends the program.
    letting_go.join();
    EXPECT_LT(took, std::chrono::seconds(4));
    EXPECT_EQ(text_of(state_.learned_count), "Nothing learned yet.");
    EXPECT_EQ(text_of(state_.save_result), "");
}

TEST_F(PreferencesTest, WithoutADataFolderSavingSaysSo) {
    open();
    // The folder is taken away only after opening, so it is the save alone that meets the missing
    // folder. It must return false and say so in the label.
    state_.folder.reset();
    EXPECT_FALSE(save_my_words(state_, true));
    EXPECT_EQ(text_of(state_.save_result), "Could not save. Try again.");
}

}  // namespace
}  // namespace vantoli::preferences
