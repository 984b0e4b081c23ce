// SPDX-License-Identifier: GPL-3.0-or-later
// The addon as programs meet it: a real fcitx5 in a private session
// (with-fcitx5.sh) loads it, and an input context of ours speaks Fcitx's D-Bus
// protocol, sends keys and records what comes back.

#include "fcitx_client.h"
#include "test_files.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace vantoli::fcitx5::test {
namespace {

namespace fs = std::filesystem;
using vantoli::test::read_file;
using vantoli::test::write_file;

// Tests the addon from the outside, with a running fcitx5 and a client that acts as a text field.
// The fixture empties the data folder, stores a typing mode and only then starts the process,
// because both are read when the addon loads; it then waits until the field has Vantoli as its
// input method. Tests send keys and check the text being composed, the candidate list and the
// committed text. press() tells whether the addon took the key; false means it is left to the
// program. Settings and learned words live outside the process, so they survive restart().
constexpr std::uint32_t kSpace = 0x20;
constexpr std::uint32_t kBackSpace = 0xff08;
constexpr std::uint32_t kReturn = 0xff0d;
constexpr std::uint32_t kEscape = 0xff1b;
constexpr std::uint32_t kDown = 0xff54;
constexpr int kVertical = 1;

// XDG_DATA_HOME must be set, and to a folder meant for tests: this folder is removed with all its
// contents before each test.
fs::path data_folder() {
    return fs::path(std::getenv("XDG_DATA_HOME")) / "vantoli";
}

// Takes the stored number: 0 is Romanized, 1 Traditional and 2 Preeti. The schema must be
// installed, since g_settings_new ends the program without it.
void store_mode(guint mode) {
    GSettings* settings = g_settings_new("org.freedesktop.ibus.engine.vantoli");
    g_settings_set_uint(settings, "mode", mode);
    // GSettings writes in the background; waiting here makes sure the value is out before another
    // process looks for it.
    g_settings_sync();
    g_object_unref(settings);
}

class FcitxAddonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::error_code ignored;
        fs::remove_all(data_folder(), ignored);
        store_mode(0);
        start();
    }

    // Fcitx gives a new field its input method some time after the context is made, so keys sent
    // before this wait ends could go by untouched.
    void start() {
        ASSERT_TRUE(fcitx_.start()) << "fcitx5 did not start";
        client_ = std::make_unique<FcitxClient>();
        ASSERT_TRUE(client_->create_context());
        ASSERT_TRUE(client_->wait_until([&] { return client_->input_method() == "vantoli"; }))
            << "the field did not get Vantoli";
    }

    // Starts Fcitx again on the same folder and settings. The client is replaced, so a reference
    // to *client_ taken before this call is dangling: take it afterwards, or go through client_
    // each time.
    void restart() {
        client_.reset();
        fcitx_.stop();
        start();
    }

    // Declared before client_ so that it is destroyed after it: the client lets go while Fcitx is
    // still running.
    FcitxProcess fcitx_;
    std::unique_ptr<FcitxClient> client_;
};

TEST_F(FcitxAddonTest, NamasteAndSpaceCommitsTheWordAndASpace) {
    FcitxClient& c = *client_;
    c.type("namaste");
    EXPECT_EQ(c.committed(), "");
    EXPECT_EQ(c.preedit(), "नमस्ते");
    EXPECT_TRUE(c.preedit_underlined());
    // ASSERT, not EXPECT, because the lines below index into the list.
    ASSERT_GE(c.candidates().size(), 2u);
    EXPECT_EQ(c.candidates()[0], "नमस्ते");
    EXPECT_EQ(c.labels()[0], "1. ");
    EXPECT_EQ(c.labels()[1], "2. ");
    EXPECT_EQ(c.cursor(), 0);
    EXPECT_EQ(c.layout(), kVertical);
    // The typed letters stand above the list.
    EXPECT_EQ(c.aux_up(), "namaste");

    EXPECT_TRUE(c.press(kSpace));
    // The space key both takes the highlighted word and adds a space after it.
    EXPECT_EQ(c.committed(), "नमस्ते ");
    EXPECT_EQ(c.preedit(), "");
    EXPECT_TRUE(c.candidates().empty());
}

TEST_F(FcitxAddonTest, TheTextBeforeTheCaretOrdersTheList) {
    FcitxClient& c = *client_;
    c.type("jana");
    ASSERT_FALSE(c.candidates().empty());
    EXPECT_EQ(c.candidates()[0], "जान") << "nothing before";
    // Ends the first word and drops its text, so that the second "jana" starts from an empty
    // composition.
    c.press(kEscape);
    c.take_committed();
    // What the addon committed itself is forgotten with the focus.
    c.focus_out();
    c.focus_in();

    // The field now also offers the text around its caret, which the addon needs to see the number
    // ४ before the word. The same letters then put जना ahead of जान.
    c.set_capabilities(kCapPreedit | kCapFormattedPreedit | kCapClientSideInputPanel |
                       kCapSurroundingText);
    c.set_text_before("उनका ४ ");
    c.type("jana");
    ASSERT_FALSE(c.candidates().empty());
    EXPECT_EQ(c.candidates()[0], "जना") << "a number before the caret";
}

TEST_F(FcitxAddonTest, ListFollowsTheKeysAndEscapeKeepsWhatWasTyped) {
    FcitxClient& c = *client_;
    c.type("nepal");
    ASSERT_EQ(c.candidates().size(), 5u);
    EXPECT_EQ(c.candidates()[0], "नेपाल");
    // The last of the five entries is what the rules alone make of the letters, marked as such.
    EXPECT_EQ(c.candidates()[4], "नेपल्  as typed");
    // Takes back one typed letter, not one Nepali character: "nepal" becomes "nepa", and Escape
    // then commits the rules' spelling of that, नेप.
    EXPECT_TRUE(c.press(kBackSpace));
    ASSERT_FALSE(c.candidates().empty());
    EXPECT_EQ(c.preedit(), c.candidates()[0]);
    EXPECT_TRUE(c.press(kEscape));
    EXPECT_EQ(c.take_committed(), "नेप");
    // Nothing is composed now: the keys belong to the program.
    EXPECT_FALSE(c.press(kBackSpace));
    EXPECT_FALSE(c.press(kEscape));
}

TEST_F(FcitxAddonTest, DownAndSpaceCommitTheSecondEntryAndLearnIt) {
    client_->type("mero");
    ASSERT_GE(client_->candidates().size(), 3u);
    // Kept as a copy, to compare with after the list has changed and Fcitx has been restarted.
    const std::string second = client_->candidates()[1];
    EXPECT_TRUE(client_->press(kDown));
    EXPECT_EQ(client_->cursor(), 1);
    EXPECT_EQ(client_->preedit(), second);
    EXPECT_TRUE(client_->press(kSpace));
    EXPECT_EQ(client_->take_committed(), second + " ");
    // One line for each choice: the typed letters, a tab, the chosen word.
    EXPECT_EQ(read_file(data_folder() / "learned.tsv"), "mero\t" + second + "\n");

    // Fcitx starts again: the learned word comes first.
    restart();
    client_->type("mero");
    ASSERT_FALSE(client_->candidates().empty());
    EXPECT_EQ(client_->candidates()[0], second);
    // Return commits the word but is not taken, so the program still receives it, for a new line
    // or to send a form.
    EXPECT_FALSE(client_->press(kReturn));
    EXPECT_EQ(client_->take_committed(), second);
}

TEST_F(FcitxAddonTest, NumberKeysAndClicksPickEntries) {
    FcitxClient& c = *client_;
    c.type("mero");
    ASSERT_GE(c.candidates().size(), 3u);
    const std::string third = c.candidates()[2];
    // Picking by number commits the word without a space, unlike the space key.
    EXPECT_TRUE(c.press('3'));
    EXPECT_EQ(c.take_committed(), third);

    c.type("mero");
    // Read from the new list, since learning the first pick may have changed the order.
    const std::string second = c.candidates()[1];
    // Counted from 0, so this is the second entry, the one labelled 2.
    c.select_candidate(1);
    EXPECT_EQ(c.take_committed(), second);
    EXPECT_TRUE(c.candidates().empty());
    // Choices are added in the order they were made; a second word for the same letters does not
    // replace the first.
    EXPECT_EQ(read_file(data_folder() / "learned.tsv"),
              "mero\t" + third + "\nmero\t" + second + "\n");
}

TEST_F(FcitxAddonTest, CtrlGTypesEnglishWithAShortHint) {
    FcitxClient& c = *client_;
    c.type("ram");
    const std::string shown = c.preedit();
    // Switching to English in mid-word commits the word as shown rather than dropping it.
    EXPECT_TRUE(c.press('g', kControl));
    EXPECT_EQ(c.take_committed(), shown);
    EXPECT_EQ(c.aux_up(), "English");
    EXPECT_FALSE(c.press('n'));
    EXPECT_FALSE(c.press(kSpace));
    EXPECT_EQ(c.committed(), "");
    EXPECT_EQ(c.preedit(), "");
    // The hint goes by itself, after about a second.
    EXPECT_EQ(c.aux_up(), "English");
    // The limit of 3 seconds leaves room beyond the hint's second or so; the wait ends as soon as
    // the hint is gone.
    EXPECT_TRUE(c.wait_until([&] { return c.aux_up().empty(); }, std::chrono::seconds(3)));

    // The capital G, as sent with Caps Lock on, has to switch too.
    EXPECT_TRUE(c.press('G', kControl));
    EXPECT_EQ(c.aux_up(), "नेपाली");
    // Typing replaces the hint with the word.
    c.type("ma");
    EXPECT_EQ(c.preedit(), "म");
    EXPECT_NE(c.aux_up(), "नेपाली");
    c.type(" ");
    EXPECT_EQ(c.take_committed(), "म ");
}

TEST_F(FcitxAddonTest, PasswordFieldsTypeEnglish) {
    FcitxClient& c = *client_;
    // The flag changes on a field already in use. The call after it leaves kCapPassword out, and
    // Nepali must come back without a restart or a new focus.
    c.set_capabilities(kCapPreedit | kCapFormattedPreedit | kCapClientSideInputPanel |
                       kCapPassword);
    EXPECT_FALSE(c.press('n'));
    EXPECT_EQ(c.preedit(), "");
    c.set_capabilities(kCapPreedit | kCapFormattedPreedit | kCapClientSideInputPanel);
    c.type("ma ");
    EXPECT_EQ(c.take_committed(), "म ");
}

TEST_F(FcitxAddonTest, TraditionalAndPreetiModesFromSettings) {
    // Stored before Fcitx starts: read when the addon loads.
    store_mode(1);
    restart();
    FcitxClient& c = *client_;
    EXPECT_TRUE(c.press('k'));
    EXPECT_TRUE(c.press('K', kShift));
    EXPECT_TRUE(c.press(kSpace));
    EXPECT_EQ(c.take_committed(), "पफ ");
    EXPECT_TRUE(c.candidates().empty());

    // Stored while it runs: read when a field gets the focus.
    store_mode(2);
    // The new mode reaches the running process after a delay, so each try moves the focus and
    // types f, which gives ा only in Preeti. Escape and take_committed clear up after each try, so
    // a failed one leaves nothing for the next.
    ASSERT_TRUE(c.wait_until([&] {
        c.focus_out();
        c.focus_in();
        const bool preeti = c.press('f') && c.preedit() == "ा";
        c.press(kEscape);
        c.take_committed();
        return preeti;
    }));
    // In Preeti "{" is typed after the letter it sits on, while Unicode puts र् before it: w, d, {
    // are ध, म, र् as typed and come out as धर्म.
    c.type("sf wd{ ");
    EXPECT_EQ(c.take_committed(), "का धर्म ");
}

// The panel's menu, through Fcitx's panel protocol: the entries of the
// focused field, and a click on one of them.
TEST(FcitxStatusEntries, ThePanelMenuSwitchesAndSetsTheModeForEveryProgram) {
    std::error_code ignored;
    fs::remove_all(data_folder(), ignored);
    store_mode(0);
    // Uses its own process instead of the fixture because the panel needs the kimpanel addon as
    // well. The process is declared first, so the panel and the client are gone before it stops.
    FcitxProcess fcitx;
    ASSERT_TRUE(fcitx.start("vantoli,kimpanel"));
    FcitxPanel panel;
    ASSERT_TRUE(panel.start());
    FcitxClient c;
    ASSERT_TRUE(c.create_context());
    ASSERT_TRUE(c.wait_until([&] { return c.input_method() == "vantoli"; }));
    ASSERT_TRUE(c.wait_until([&] { return !panel.property("/Fcitx/vantoli-mode").empty(); }))
        << "the panel heard of no entries of Vantoli's";
    EXPECT_NE(panel.property("/Fcitx/vantoli-input-mode").find(":Nepali:"), std::string::npos);
    EXPECT_NE(panel.property("/Fcitx/im").find("label=अ"), std::string::npos);

    panel.trigger("/Fcitx/vantoli-mode-preeti");
    // Unlike a mode stored from outside, one set from the menu must reach the focused field
    // without a change of focus, so this loop only types.
    ASSERT_TRUE(c.wait_until([&] {
        c.type("f");
        const bool preeti = c.preedit() == "ा";
        c.press(0xff1b);
        c.take_committed();
        return preeti;
    }));
    // Stored for every program: this one reads it back.
    GSettings* settings = g_settings_new("org.freedesktop.ibus.engine.vantoli");
    // Waits because the value is written by another process and arrives here later.
    EXPECT_TRUE(c.wait_until([&] { return g_settings_get_uint(settings, "mode") == 2u; }));
    g_object_unref(settings);

    panel.trigger("/Fcitx/vantoli-input-mode");
    EXPECT_TRUE(c.wait_until([&] {
        return panel.property("/Fcitx/vantoli-input-mode").find(":English:") != std::string::npos;
    }));
    EXPECT_FALSE(c.press('n'));
    // The panel's symbol for the input method says so too.
    EXPECT_TRUE(c.wait_until(
        [&] { return panel.property("/Fcitx/im").find("label=A") != std::string::npos; }));
    // The setting outlasts this Fcitx, so the mode chosen from the menu is put back to Romanized.
    store_mode(0);
}

TEST_F(FcitxAddonTest, ChangedMyWordsAreUsedAfterTheNextFocusIn) {
    FcitxClient& c = *client_;
    c.type("richika");
    const auto before = c.candidates();
    c.press(kEscape);
    c.take_committed();
    // Shows that the word does not come from the built-in list, so finding it below can only be
    // due to the file.
    EXPECT_EQ(std::count(before.begin(), before.end(), "ऋचिका"), 0);

    // Each line holds the word, a space and the letters that type it. Fcitx keeps running; the
    // change of focus below is what makes the addon read the file.
    write_file(data_folder() / "my-words.txt", "ऋचिका richika\n");
    c.focus_out();
    c.focus_in();
    c.type("richika");
    ASSERT_FALSE(c.candidates().empty());
    EXPECT_EQ(c.candidates()[0], "ऋचिका");
    c.press(kSpace);
    EXPECT_EQ(c.take_committed(), "ऋचिका ");
}

}  // namespace
}  // namespace vantoli::fcitx5::test
