// SPDX-License-Identifier: GPL-3.0-or-later
// The engine as programs meet it: a real ibus-daemon in a private session
// (with-ibus.sh) starts the engine from its component file, and an input
// context of ours sends keys and records what comes back.

#include "ibus_client.h"
#include "test_files.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vantoli::ibus::test {
namespace {

namespace fs = std::filesystem;
using vantoli::test::read_file;
using vantoli::test::write_file;

fs::path data_folder() {
    return fs::path(std::getenv("XDG_DATA_HOME")) / "vantoli";
}

// The settings the engine reads, written as the preferences window writes them.
class Settings {
  public:
    Settings() : settings_(g_settings_new("org.freedesktop.ibus.engine.vantoli")) {}
    ~Settings() {
        g_settings_reset(settings_, "mode");
        g_settings_reset(settings_, "suggestion-count");
        g_settings_sync();
        g_object_unref(settings_);
    }
    guint get_uint(const char* key) { return g_settings_get_uint(settings_, key); }
    void set_uint(const char* key, guint value) {
        g_settings_set_uint(settings_, key, value);
        g_settings_sync();
    }

  private:
    GSettings* settings_;
};

class IbusEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::error_code ignored;
        fs::remove_all(data_folder(), ignored);
        ASSERT_TRUE(client_.connected()) << "no IBus daemon in this session";
        ASSERT_TRUE(client_.start_engine()) << "the engine did not start";
        // The engine registers its menu when it gets the focus.
        ASSERT_TRUE(client_.wait_until([&] { return client_.input_mode_symbol() == "अ"; }));
    }

    // Waits for the engine to show the settings' typing mode in its menu.
    bool mode_shown(const char* key) {
        return client_.wait_until([&] {
            const auto& states = client_.property_states();
            const auto it = states.find(key);
            return it != states.end() && it->second == PROP_STATE_CHECKED;
        });
    }

    IbusClient client_;
};

TEST_F(IbusEngineTest, NamasteAndSpaceCommitsTheWordAndASpace) {
    client_.type("namaste");
    EXPECT_EQ(client_.committed(), "");
    EXPECT_EQ(client_.preedit(), "नमस्ते");
    EXPECT_TRUE(client_.preedit_visible());
    EXPECT_TRUE(client_.preedit_underlined());
    EXPECT_TRUE(client_.table_visible());
    EXPECT_TRUE(client_.table_vertical());
    ASSERT_GE(client_.candidates().size(), 2u);
    EXPECT_EQ(client_.candidates()[0], "नमस्ते");
    // The panel numbers the entries itself.
    EXPECT_TRUE(client_.labels().empty());
    EXPECT_EQ(client_.cursor(), 0u);

    EXPECT_TRUE(client_.press(IBUS_KEY_space));
    EXPECT_EQ(client_.committed(), "नमस्ते ");
    EXPECT_FALSE(client_.preedit_visible());
    EXPECT_FALSE(client_.table_visible());
}

// A number before "jana" puts जना (persons) before the tied जान (to go).
TEST_F(IbusEngineTest, TheTextBeforeTheCaretOrTheLastCommittedWordReordersTiedWords) {
    client_.type("jana");
    ASSERT_FALSE(client_.candidates().empty());
    EXPECT_EQ(client_.candidates()[0], "जान") << "nothing before";
    client_.press(IBUS_KEY_space);
    client_.type("4 jana");
    ASSERT_FALSE(client_.candidates().empty());
    EXPECT_EQ(client_.candidates()[0], "जना") << "the number the engine committed";
    client_.press(IBUS_KEY_space);

    client_.focus_out();
    client_.focus_in();
    client_.type("jana");
    ASSERT_FALSE(client_.candidates().empty());
    EXPECT_EQ(client_.candidates()[0], "जान") << "a focus change forgets";
    client_.press(IBUS_KEY_space);

    // The engine asks for the text at its first key; a program gives it from
    // then on.
    client_.set_text_before("उनका");
    client_.press(IBUS_KEY_space);
    client_.set_text_before("उनका ४ ");
    client_.type("jana");
    ASSERT_FALSE(client_.candidates().empty());
    EXPECT_EQ(client_.candidates()[0], "जना") << "the program's text before the caret";
}

TEST_F(IbusEngineTest, PreeditAndCandidatesFollowEveryKey) {
    client_.type("n");
    EXPECT_EQ(client_.preedit(), "न्");
    client_.type("epal");
    EXPECT_EQ(client_.preedit(), "नेपाल");
    // Five suggestions by default; the as-typed entry carries its tag.
    ASSERT_EQ(client_.candidates().size(), 5u);
    EXPECT_TRUE(client_.labels().empty());
    EXPECT_EQ(client_.candidates()[0], "नेपाल");
    EXPECT_EQ(client_.candidates()[4], "नेपल्  as typed");

    // The list follows the shorter word; its first entry is what is shown.
    EXPECT_TRUE(client_.press(IBUS_KEY_BackSpace));
    ASSERT_FALSE(client_.candidates().empty());
    EXPECT_EQ(client_.preedit(), client_.candidates()[0]);
    EXPECT_NE(client_.preedit(), "नेपाल");
    // Escape keeps exactly what the rules give for "nepa".
    EXPECT_TRUE(client_.press(IBUS_KEY_Escape));
    EXPECT_EQ(client_.take_committed(), "नेप");
    // Nothing is composed now: Backspace and Escape belong to the program.
    EXPECT_FALSE(client_.press(IBUS_KEY_BackSpace));
    EXPECT_FALSE(client_.press(IBUS_KEY_Escape));
}

TEST_F(IbusEngineTest, DownAndSpaceCommitTheSecondEntryAndLearnIt) {
    client_.type("mero");
    ASSERT_GE(client_.candidates().size(), 3u);
    const std::string second = client_.candidates()[1];
    const int updates = client_.table_updates();
    EXPECT_TRUE(client_.press(IBUS_KEY_Down));
    EXPECT_EQ(client_.cursor(), 1u);
    // The moved highlight is one list sent, with the same entries.
    EXPECT_EQ(client_.table_updates(), updates + 1);
    EXPECT_EQ(client_.candidates()[1], second);
    EXPECT_EQ(client_.preedit(), second);
    EXPECT_TRUE(client_.press(IBUS_KEY_space));
    EXPECT_EQ(client_.take_committed(), second + " ");
    EXPECT_EQ(read_file(data_folder() / "learned.tsv"), "mero\t" + second + "\n");

    // The engine program starts again: the learned word comes first.
    const int pid = engine_pid();
    ASSERT_NE(pid, 0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    // The daemon has let go of the engine when its bus name is free again.
    ASSERT_TRUE(client_.wait_until([&] { return engine_pid() == 0 && !client_.engine_on_bus(); }));
    ASSERT_TRUE(client_.start_engine());
    ASSERT_TRUE(client_.wait_until([&] { return engine_pid() != 0 && engine_pid() != pid; }));
    client_.type("mero");
    ASSERT_FALSE(client_.candidates().empty());
    EXPECT_EQ(client_.candidates()[0], second);
    EXPECT_TRUE(client_.press(IBUS_KEY_Return) == false);
    EXPECT_EQ(client_.take_committed(), second);
}

TEST_F(IbusEngineTest, NumberKeysAndClicksPickEntries) {
    client_.become_panel();
    client_.type("mero");
    ASSERT_GE(client_.candidates().size(), 3u);
    const std::string third = client_.candidates()[2];
    EXPECT_TRUE(client_.press('3'));
    EXPECT_EQ(client_.take_committed(), third);

    client_.type("mero");
    const std::string second = client_.candidates()[1];
    client_.click_candidate(1);
    EXPECT_TRUE(client_.wait_until([&] { return !client_.committed().empty(); }));
    EXPECT_EQ(client_.take_committed(), second);
    // Both were picks: the last one is what the file says last.
    EXPECT_EQ(read_file(data_folder() / "learned.tsv"),
              "mero\t" + third + "\nmero\t" + second + "\n");
}

TEST_F(IbusEngineTest, CtrlGTypesEnglishAndBack) {
    client_.type("ram");
    const std::string shown = client_.preedit();
    EXPECT_TRUE(client_.press(IBUS_KEY_g, IBUS_CONTROL_MASK));
    // The word is committed, the panel's symbol says English, and so does a
    // hint by the caret.
    EXPECT_EQ(client_.take_committed(), shown);
    EXPECT_TRUE(client_.wait_until([&] { return client_.input_mode_symbol() == "A"; }));
    EXPECT_TRUE(client_.wait_until(
        [&] { return client_.aux_visible() && client_.aux_text() == "English"; }));
    // English keys go to the program as they are.
    EXPECT_FALSE(client_.press('n'));
    EXPECT_FALSE(client_.press(IBUS_KEY_space));
    EXPECT_EQ(client_.committed(), "");
    EXPECT_FALSE(client_.preedit_visible());
    // The hint goes by itself, after about a second.
    EXPECT_TRUE(client_.aux_visible());
    EXPECT_TRUE(
        client_.wait_until([&] { return !client_.aux_visible(); }, std::chrono::seconds(3)));

    EXPECT_TRUE(client_.press(IBUS_KEY_G, IBUS_CONTROL_MASK));
    EXPECT_TRUE(client_.wait_until([&] { return client_.input_mode_symbol() == "अ"; }));
    EXPECT_TRUE(
        client_.wait_until([&] { return client_.aux_visible() && client_.aux_text() == "नेपाली"; }));
    // The word being typed takes the hint's place.
    client_.type("ma");
    EXPECT_FALSE(client_.aux_visible() && client_.aux_text() == "नेपाली");
    client_.type(" ");
    EXPECT_EQ(client_.take_committed(), "म ");
}

TEST_F(IbusEngineTest, PrivateFieldsTypeEnglish) {
    for (const IBusInputPurpose purpose :
         {IBUS_INPUT_PURPOSE_PASSWORD, IBUS_INPUT_PURPOSE_PIN, IBUS_INPUT_PURPOSE_EMAIL}) {
        client_.set_purpose(purpose);
        EXPECT_FALSE(client_.press('n')) << purpose;
        EXPECT_FALSE(client_.preedit_visible()) << purpose;
    }
    client_.set_purpose(IBUS_INPUT_PURPOSE_FREE_FORM, IBUS_INPUT_HINT_PRIVATE);
    EXPECT_FALSE(client_.press('n'));
    // An ordinary field, a web address field too, types Nepali again.
    for (const IBusInputPurpose purpose : {IBUS_INPUT_PURPOSE_FREE_FORM, IBUS_INPUT_PURPOSE_URL}) {
        client_.set_purpose(purpose);
        client_.type("ma ");
        EXPECT_EQ(client_.take_committed(), "म ") << purpose;
    }
}

TEST_F(IbusEngineTest, FocusOutAndResetCommitTheWord) {
    client_.type("ghar");
    EXPECT_EQ(client_.preedit(), "घर");
    client_.focus_out();
    EXPECT_TRUE(client_.wait_until([&] { return !client_.committed().empty(); }));
    EXPECT_EQ(client_.take_committed(), "घर");
    client_.focus_in();
    // The engine starts a new word: the old one is gone from it.
    client_.type("ma");
    EXPECT_EQ(client_.preedit(), "म");
    client_.reset();
    EXPECT_TRUE(client_.wait_until([&] { return !client_.committed().empty(); }));
    client_.wait_until([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(client_.take_committed(), "म");
    client_.type("ma ");
    EXPECT_EQ(client_.take_committed(), "म ");
}

TEST_F(IbusEngineTest, TraditionalAndPreetiModesFromSettings) {
    Settings settings;
    settings.set_uint("mode", 1);
    ASSERT_TRUE(mode_shown("mode.traditional"));
    const int updates = client_.table_updates();
    const int hides = client_.table_hides();
    EXPECT_TRUE(client_.press('k'));
    EXPECT_TRUE(client_.press('K', IBUS_SHIFT_MASK));
    EXPECT_TRUE(client_.press(IBUS_KEY_space));
    EXPECT_EQ(client_.take_committed(), "पफ ");
    EXPECT_FALSE(client_.table_visible());
    // A list that is not there is neither sent nor hidden again.
    EXPECT_EQ(client_.table_updates(), updates);
    EXPECT_EQ(client_.table_hides(), hides);

    settings.set_uint("mode", 2);
    ASSERT_TRUE(mode_shown("mode.preeti"));
    client_.type("sf");
    EXPECT_EQ(client_.preedit(), "का");
    client_.type(" wd{ ");
    EXPECT_EQ(client_.take_committed(), "का धर्म ");

    // Out of range reads as Romanized, as on Windows.
    settings.set_uint("mode", 7);
    ASSERT_TRUE(mode_shown("mode.romanized"));
    client_.type("ma ");
    EXPECT_EQ(client_.take_committed(), "म ");
}

TEST_F(IbusEngineTest, ThePanelMenuSetsTheModeForEveryProgram) {
    Settings settings;
    client_.activate_property("mode.preeti", PROP_STATE_CHECKED);
    ASSERT_TRUE(mode_shown("mode.preeti"));
    // Written by the engine; this process hears of the file's change a moment later.
    EXPECT_TRUE(client_.wait_until([&] { return settings.get_uint("mode") == 2u; }));
    client_.type("sf ");
    EXPECT_EQ(client_.take_committed(), "का ");
    client_.activate_property("mode.romanized", PROP_STATE_CHECKED);
    ASSERT_TRUE(mode_shown("mode.romanized"));
    EXPECT_TRUE(client_.wait_until([&] { return settings.get_uint("mode") == 0u; }));
}

TEST_F(IbusEngineTest, SuggestionCountFollowsTheSettingsRules) {
    Settings settings;
    struct Case {
        guint stored;
        std::size_t shown;
    };
    for (const Case c : {Case{3, 3}, Case{9, 9}, Case{10, 5}, Case{2, 5}}) {
        settings.set_uint("suggestion-count", c.stored);
        // A focus change reads the settings again.
        client_.wait_until([] { return false; }, std::chrono::milliseconds(300));
        client_.focus_out();
        client_.focus_in();
        client_.type("nepal");
        EXPECT_EQ(client_.candidates().size(), c.shown) << c.stored;
        client_.press(IBUS_KEY_Escape);
        client_.take_committed();
    }
}

TEST_F(IbusEngineTest, ChangedMyWordsAreUsedAfterTheNextFocusIn) {
    client_.type("richika");
    const auto before = client_.candidates();
    client_.press(IBUS_KEY_Escape);
    client_.take_committed();
    EXPECT_EQ(std::count(before.begin(), before.end(), "ऋचिका"), 0);

    write_file(data_folder() / "my-words.txt", "ऋचिका richika\n");
    client_.focus_out();
    client_.focus_in();
    client_.type("richika");
    ASSERT_FALSE(client_.candidates().empty());
    EXPECT_EQ(client_.candidates()[0], "ऋचिका");
    client_.press(IBUS_KEY_space);
    EXPECT_EQ(client_.take_committed(), "ऋचिका ");
}

// FIFOs in the word files' places, with nobody writing to them, are passed
// over: keys are answered at once, and a pick is not written into one.
TEST_F(IbusEngineTest, FifosInTheWordFilesPlacesNeverHoldAKeyUp) {
    fs::create_directories(data_folder());
    for (const char* name : {"learned.tsv", "my-words.txt"})
        ASSERT_EQ(mkfifo((data_folder() / name).c_str(), 0600), 0);
    client_.focus_out();
    client_.focus_in();
    client_.type("namaste");
    client_.press(IBUS_KEY_Down);
    client_.press(IBUS_KEY_space);
    EXPECT_FALSE(client_.take_committed().empty());
    EXPECT_TRUE(fs::is_fifo(data_folder() / "learned.tsv"));
}

// Only where the preferences program is installed beside the engine (the
// package's files) and a display is there for its window.
TEST_F(IbusEngineTest, ThePanelMenuOpensThePreferencesWindow) {
    const char* program = std::getenv("VANTOLI_TEST_PREFERENCES");
    if (program == nullptr)
        GTEST_SKIP() << "no installed preferences program to open";
    client_.activate_property("preferences", PROP_STATE_UNCHECKED);
    int pid = 0;
    EXPECT_TRUE(client_.wait_until([&] { return (pid = running_program(program)) != 0; }));
    if (pid != 0)
        kill(pid, SIGTERM);
}

}  // namespace
}  // namespace vantoli::ibus::test
