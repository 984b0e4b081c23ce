// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/typing_session.h"
#include "engine/virtual_keys.h"
#include "session/my_words_file.h"
#include "session/user_word_files.h"
#include "suggest/word_store.h"
#include "text/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

namespace vantoli {
namespace {

namespace fs = std::filesystem;

class ScratchFolder {
  public:
    ScratchFolder()
        : path_(fs::temp_directory_path() /
                ("vantoli-session-" + std::to_string(std::random_device{}()))) {
        // A leftover folder of the same name would bring old word files into the test, so it is
        // emptied first.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        // The overload with an error code does not throw. An exception leaving a destructor would
        // end the whole test run.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

void write_file(const fs::path& path, std::string_view bytes) {
    // Binary mode keeps \n as one byte on Windows too. The stream is a temporary, so the file is
    // closed at the end of this statement and the next look sees its final size.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The word files in a folder, known by their size and time as the standard
// library reads them; it counts its reads so that a test sees what was read again.
class FolderAccess final : public UserWordFileAccess {
  public:
    explicit FolderAccess(fs::path folder) : folder_(std::move(folder)) {}

    fs::path path(UserWordFile file) const {
        return folder_ / (file == UserWordFile::Learned ? "learned.tsv" : "my-words.txt");
    }
    std::optional<FileStamp> look(UserWordFile file) override {
        // No value means that nothing can be said about the files, which differs from a file known
        // to be absent: the first keeps the loaded words, the second clears them.
        if (!has_folder)
            return std::nullopt;
        std::error_code error;
        const auto size = fs::file_size(path(file), error);
        // The size cannot be read when the file is missing, nor when a folder has its name. The
        // second still exists, so it is reported as present with an empty stamp, and the reload
        // goes on to try a read that fails.
        if (error)
            return fs::exists(path(file)) ? FileStamp::present({}) : FileStamp::absent();
        const auto time = fs::last_write_time(path(file), error);
        return FileStamp::present(
            {.time = static_cast<std::int64_t>(time.time_since_epoch().count()),
             .size = static_cast<std::int64_t>(size)});
    }
    std::optional<std::string> read(UserWordFile file) override {
        // Counted before the attempt, so failed reads count too.
        ++reads;
        return read_whole_file(path(file));
    }
    bool append_line(UserWordFile file, std::string_view line) override {
        if (!has_folder)
            return false;
        std::ofstream out(path(file), std::ios::binary | std::ios::app);
        // The line is written as it comes; the caller supplies the closing \n.
        out << line;
        return static_cast<bool>(out);
    }

    bool has_folder = true;
    int reads = 0;

  private:
    fs::path folder_;
};

std::uint16_t key_for(char c) {
    // The result is used without a check, so c must be a character that a US keyboard types. The
    // cast keeps char values above 127 from turning negative.
    return us_key_for(static_cast<unsigned char>(c))->virtual_key;
}

// A session with suggestions on over the built-in words and the user's files
// in a scratch folder, as a front end assembles it.
class TypingSessionTest : public testing::Test {
  protected:
    void SetUp() override { session_.apply_settings(TypingSettings{}); }

    void type(std::string_view letters) {
        for (char c : letters)
            session_.key({key_for(c)});
    }
    // Space, with the learned line appended as a front end does.
    TypingStep space() {
        TypingStep step = session_.key({vk::kSpace});
        if (step.learned_line) {
            EXPECT_TRUE(files_.save_learned_line(*step.learned_line));
        }
        return step;
    }
    std::string learned_tsv() const {
        // "(none)" tells a file that could not be read, such as one never written, from an empty
        // one.
        return read_whole_file(access_.path(UserWordFile::Learned)).value_or("(none)");
    }

    // The order of these members matters: the access needs the folder's path, and the files and
    // the session are built on the members above them. Destruction runs backwards, so the folder
    // is removed last.
    ScratchFolder folder_;
    WordStore words_;
    FolderAccess access_{folder_.path()};
    UserWordFiles files_{words_, access_};
    TypingSession session_{words_};
};

TEST_F(TypingSessionTest, APickIsLearnedOnceSavedAndFirstNextTime) {
    type("mero");
    // Both texts are copied, because the list they come from changes with the next keys.
    const std::string first = session_.engine().candidates()[0].text;
    const std::string second = session_.engine().candidates()[1].text;
    // Down moves the selection from the first entry to the second, so Space commits a word other
    // than the default, and that is what makes it a pick to learn.
    session_.key({vk::kDown});
    TypingStep step = space();
    EXPECT_EQ(step.outcome, EngineOutcome::commit(second + " ", true));
    EXPECT_EQ(step.learned_line, "mero\t" + second + "\n");
    EXPECT_EQ(learned_tsv(), "mero\t" + second + "\n");

    type("mero");
    EXPECT_EQ(session_.engine().candidates()[0].text, second) << "the pick comes first";
    EXPECT_EQ(space().learned_line, std::nullopt) << "the default entry teaches nothing";

    // A click on another entry learns it too; the file keeps every line.
    type("mero");
    // The earlier pick has swapped the first two entries, so index 1 now holds the word that was
    // the default at the start. Choosing it commits without the space that the Space key adds.
    ASSERT_EQ(session_.engine().candidates()[1].text, first);
    step = session_.choose(1);
    EXPECT_EQ(step.outcome, EngineOutcome::commit(first, true));
    ASSERT_TRUE(step.learned_line);
    files_.save_learned_line(*step.learned_line);
    EXPECT_EQ(learned_tsv(), "mero\t" + second + "\nmero\t" + first + "\n");
    EXPECT_EQ(session_.choose(0).outcome, EngineOutcome::pass_through())
        << "no list to choose from";
}

TEST_F(TypingSessionTest, LearningOffLearnsNothing) {
    session_.apply_settings(TypingSettings{.learn = false});
    type("mero");
    // The same keys give a learned line when learning is on, so its absence here comes from the
    // setting.
    session_.key({vk::kDown});
    EXPECT_EQ(space().learned_line, std::nullopt);
    EXPECT_EQ(learned_tsv(), "(none)");
}

TEST_F(TypingSessionTest, SwitchingEndsTheWordAndAPrivateFieldTypesEnglish) {
    type("ma");
    // Taken before the switch, which ends the word: the commit must be exactly what the user saw.
    const std::string shown = session_.engine().display_text();
    const LanguageSwitch off = session_.switch_language();
    EXPECT_EQ(off.ended.outcome, EngineOutcome::commit(shown, true));
    EXPECT_FALSE(off.nepali_on);
    EXPECT_FALSE(session_.nepali_on());
    EXPECT_EQ(session_.key({key_for('k')}).outcome, EngineOutcome::commit("k", true));
    EXPECT_FALSE(session_.wants_key({vk::kBack})) << "English leaves Backspace to the program";

    const LanguageSwitch on = session_.switch_language();
    EXPECT_EQ(on.ended.outcome, EngineOutcome::pass_through()) << "no word was being typed";
    EXPECT_TRUE(on.nepali_on);
    EXPECT_EQ(session_.key({key_for('k')}).outcome.kind, EngineOutcome::Kind::Update);
    // Ends the word begun by k, so that the private field below starts with nothing pending.
    EXPECT_EQ(session_.commit_pending().outcome.kind, EngineOutcome::Kind::Commit);

    session_.set_private_field(true);
    EXPECT_TRUE(session_.nepali_on()) << "the user's choice stays";
    // The two questions differ: nepali_on() is the user's choice, types_nepali() is what happens
    // in the present field.
    EXPECT_FALSE(session_.types_nepali());
    EXPECT_EQ(session_.key({key_for('k')}).outcome, EngineOutcome::commit("k", true));
}

TEST_F(TypingSessionTest, SettingsDecideTheModeOfEveryKey) {
    session_.apply_settings(TypingSettings{.mode = TypingMode::Traditional});
    EXPECT_EQ(session_.settings().mode, TypingMode::Traditional);
    // This mode commits on the key itself, where the default mode answers k with an update and
    // keeps the word open.
    EXPECT_EQ(session_.key({key_for('k')}).outcome, EngineOutcome::commit("प", true));
    EXPECT_EQ(session_.convert_word("k"), "प");
}

TEST_F(TypingSessionTest, WordFilesAreReadAgainOnlyWhenTheyChange) {
    write_file(access_.path(UserWordFile::Learned), "mero\tमेरी\n");
    write_file(access_.path(UserWordFile::MyWords), "ऋचिका richika\n");
    WordFilesReloaded done = files_.reload();
    EXPECT_EQ(done.learned, WordFileReload::Loaded);
    EXPECT_EQ(done.my_words, WordFileReload::Loaded);
    type("mero");
    EXPECT_EQ(session_.engine().candidates()[0].text, "मेरी");
    session_.commit_pending();
    type("richika");
    EXPECT_EQ(session_.engine().candidates()[0].text, "ऋचिका");
    // Without this the letters typed further down would be added to the word still open.
    session_.drop_pending();

    // An unchanged stamp must be enough to skip a file, so the count has to stay the same through
    // the second reload.
    const int reads = access_.reads;
    done = files_.reload();
    EXPECT_EQ(done.learned, WordFileReload::Unchanged);
    EXPECT_EQ(done.my_words, WordFileReload::Unchanged);
    EXPECT_EQ(access_.reads, reads);

    // This program's own append is not read back as a change.
    ASSERT_TRUE(files_.save_learned_line("ramro\tराम्रो\n"));
    // The append made the file longer, so its stamp differs from the one loaded; UserWordFiles
    // must know the new stamp as its own.
    EXPECT_EQ(files_.reload().learned, WordFileReload::Unchanged);

    // Another program's change replaces the words whole.
    write_file(access_.path(UserWordFile::MyWords), "भान्जा bhanja\n");
    EXPECT_EQ(files_.reload().my_words, WordFileReload::Loaded);
    session_.words_changed();
    type("richika");
    EXPECT_NE(session_.engine().candidates()[0].text, "ऋचिका");
}

TEST_F(TypingSessionTest, ABrokenOrMissingFileGivesNoWordsAndNoFolderKeepsThem) {
    write_file(access_.path(UserWordFile::MyWords), "ऋचिका richika\n");
    files_.reload();

    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        WordFileReload expected;
    };
    // One bad byte costs the whole file its words, including the well-formed first line, although
    // the reload still counts as loaded.
    const std::vector<Case> cases = {
        {"not UTF-8", [](const fs::path& p) { write_file(p, "ऋचिका richika\n\xff\n"); },
         WordFileReload::Loaded},
        {"a folder in its place",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_directory(p);
         },
         WordFileReload::Unreadable},
        // A missing file is read as having no words.
        {"missing", [](const fs::path& p) { fs::remove_all(p); }, WordFileReload::Loaded},
    };
    for (const Case& c : cases) {
        write_file(access_.path(UserWordFile::MyWords), "ऋचिका richika\n");
        files_.reload();
        c.make(access_.path(UserWordFile::MyWords));
        EXPECT_EQ(files_.reload().my_words, c.expected) << c.what;
        type("richika");
        EXPECT_NE(session_.engine().candidates()[0].text, "ऋचिका") << c.what;
        session_.drop_pending();
    }

    write_file(access_.path(UserWordFile::MyWords), "ऋचिका richika\n");
    files_.reload();
    // From here look() has no answer and appending fails. The reload must then report no change
    // and leave the words in the store, unlike the missing file above.
    access_.has_folder = false;
    EXPECT_EQ(files_.reload().my_words, WordFileReload::Unchanged);
    EXPECT_FALSE(files_.save_learned_line("richika\tरिचिका\n"));
    type("richika");
    EXPECT_EQ(session_.engine().candidates()[0].text, "ऋचिका");
}

// The settings windows' rule for bringing my-words.txt into their editor.
class FakeMyWords final : public MyWordsFileAccess {
  public:
    bool exists() override { return present; }
    std::optional<std::string> read() override { return bytes; }
    bool keep_copy() override {
        // Attempts are counted, including those that fail, so the cases without a working copy
        // still expect 1.
        ++copies;
        return copy_works;
    }

    bool present = true;
    // No value stands for a file that cannot be read; whether it exists is told by present.
    std::optional<std::string> bytes;
    bool copy_works = true;
    int copies = 0;
};

TEST(MyWordsFileTest, WhatTheEditorShowsAndWhatIsKeptAside) {
    struct Case {
        const char* what;
        bool present;
        std::optional<std::string> bytes;
        bool copy_works;
        std::string shown;
        std::string_view problem;
        int copies;
    };
    // A copy is tried whenever the editor cannot show the file's exact bytes. An unreadable file
    // has a different message when the copy fails, while text that is not UTF-8 keeps the same
    // message and is shown with U+FFFD for the bad byte.
    const std::vector<Case> cases = {
        {"missing", false, std::nullopt, true, "", "", 0},
        {"fine", true, "ऋचिका richika\n", true, "ऋचिका richika\n", "", 0},
        {"unreadable, copied", true, std::nullopt, true, "", kMyWordsNotReadable, 1},
        {"unreadable, no copy", true, std::nullopt, false, "", kMyWordsNotReadableNoCopy, 1},
        {"not UTF-8", true, "ऋचिका\n\xff\n", true, "ऋचिका\n\uFFFD\n", kMyWordsNotUtf8, 1},
        {"not UTF-8, no copy", true, "a\xff", false, "a\uFFFD", kMyWordsNotUtf8, 1},
    };
    for (const Case& c : cases) {
        FakeMyWords file;
        file.present = c.present;
        file.bytes = c.bytes;
        file.copy_works = c.copy_works;
        const MyWordsShown shown = load_my_words_file(file);
        EXPECT_EQ(shown.text, c.shown) << c.what;
        EXPECT_EQ(shown.problem, c.problem) << c.what;
        EXPECT_EQ(file.copies, c.copies) << c.what;
    }
}

}  // namespace
}  // namespace vantoli
