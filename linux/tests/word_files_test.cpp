// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_files.h"

#include "data_folder.h"

#include "suggest/spelling_key.h"
#include "suggest/word_index.h"
#include "suggest/word_store.h"

#include "scratch_folder.h"
#include "test_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>

namespace vantoli::linuxbase {
namespace {

namespace fs = std::filesystem;
using test::write_file;

class WordFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = test::scratch_folder("words"); }
    void TearDown() override { fs::remove_all(folder_); }

    // The first suggestion for `typed`, as an engine would list it.
    std::string first_for(const std::string& typed) {
        const auto ranked = words_.rank(typed, 0, "as typed", 5, true);
        return ranked.empty() ? std::string() : ranked.front().text;
    }

    fs::path folder_;
    WordStore words_{WordIndex{}};
};

TEST_F(WordFilesTest, ReloadsEachFileWhenItChangesAppearsOrGoes) {
    FolderWordFiles access(folder_);
    UserWordFiles files(words_, access);
    files.reload();
    EXPECT_EQ(first_for("richika"), "as typed");

    fs::create_directories(folder_);
    write_file(folder_ / "my-words.txt", "ऋचिका richika\n");
    files.reload();
    EXPECT_EQ(first_for("richika"), "ऋचिका");

    // Replaced within the same clock tick, by a file of the same size: only
    // the inode tells the two apart.
    const fs::file_time_type written = fs::last_write_time(folder_ / "my-words.txt");
    write_file(folder_ / "my-words.txt.new", "ऋचिकी richika\n");
    ASSERT_EQ(fs::file_size(folder_ / "my-words.txt.new"), fs::file_size(folder_ / "my-words.txt"));
    fs::last_write_time(folder_ / "my-words.txt.new", written);
    fs::rename(folder_ / "my-words.txt.new", folder_ / "my-words.txt");
    files.reload();
    EXPECT_EQ(first_for("richika"), "ऋचिकी");

    fs::remove(folder_ / "my-words.txt");
    files.reload();
    EXPECT_EQ(first_for("richika"), "as typed");
}

TEST_F(WordFilesTest, OwnAppendIsNotReadBackButAnotherProgramsIs) {
    FolderWordFiles access(folder_);
    UserWordFiles files(words_, access);
    files.reload();
    // The engine holds its own pick in memory already; reading the file back
    // would be wasted work, and this store (which was not told) shows it did not.
    ASSERT_TRUE(files.save_learned_line(spelling_key("richika", KeyKind::Loose) + "\tऋचिका\n"));
    files.reload();
    EXPECT_EQ(first_for("richika"), "as typed");
    // What the user typed is theirs alone to read.
    EXPECT_EQ(fs::status(folder_).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder_ / "learned.tsv").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // Another program learns a word: the next reload brings it in.
    std::ofstream(folder_ / "learned.tsv", std::ios::app)
        << spelling_key("mero", KeyKind::Loose) << "\tमेरी\n";
    files.reload();
    EXPECT_EQ(first_for("mero"), "मेरी");
    // The whole file is read then, this engine's own line with it.
    EXPECT_EQ(first_for("richika"), "ऋचिका");
}

TEST_F(WordFilesTest, NotUtf8CountsAsEmpty) {
    fs::create_directories(folder_);
    write_file(folder_ / "my-words.txt", "ऋचिका richika\n\xff\n");
    FolderWordFiles access(folder_);
    UserWordFiles files(words_, access);
    files.reload();
    EXPECT_EQ(first_for("richika"), "as typed");
}

// A FIFO in a word file's place is passed over at once. The test holds the
// FIFO's write end, so that a reader that waited on it would be let go (and
// seen to have waited) when the end closes.
TEST_F(WordFilesTest, AFifoInAFilesPlaceCountsAsAbsentAndNeverWaits) {
    fs::create_directories(folder_);
    for (const char* name : {"learned.tsv", "my-words.txt"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(mkfifo((folder_ / name).c_str(), 0600), 0);
        const int writer = open((folder_ / name).c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(writer, 0);
        FolderWordFiles access(folder_);
        UserWordFiles files(words_, access);
        auto reloaded = std::async(std::launch::async, [&] { return files.reload(); });
        EXPECT_EQ(reloaded.wait_for(std::chrono::seconds(5)), std::future_status::ready);
        close(writer);
        reloaded.get();
        if (std::string_view(name) == "learned.tsv") {
            EXPECT_FALSE(files.save_learned_line("nmst\tनमस्ते\n"));
        }
        fs::remove(folder_ / name);
    }
}

// A link in learned.tsv's place is neither read nor written through: its
// target may be anyone's file, readable by anyone.
TEST_F(WordFilesTest, ALinkInAFilesPlaceIsNotFollowed) {
    fs::create_directories(folder_);
    const fs::path target = folder_ / "elsewhere.tsv";
    write_file(target, "richika\tऋचिका\n");
    fs::create_symlink(target, folder_ / "learned.tsv");
    write_file(folder_ / "other.txt", "ऋचिका richika\n");
    fs::create_symlink(folder_ / "other.txt", folder_ / "my-words.txt");
    FolderWordFiles access(folder_);
    UserWordFiles files(words_, access);
    files.reload();
    EXPECT_EQ(first_for("richika"), "as typed");
    EXPECT_FALSE(files.save_learned_line("nmst\tनमस्ते\n"));
    EXPECT_EQ(test::read_file(target), "richika\tऋचिका\n");
}

TEST(DataFolder, FollowsXdgDataHomeAndElseTheHomeFolder) {
    const std::string saved_data = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(linuxbase::data_folder(), fs::path("/x/data/vantoli"));
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(linuxbase::data_folder(), fs::path("/home/u/.local/share/vantoli"));
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(linuxbase::data_folder(), std::nullopt);
    if (!saved_data.empty())
        setenv("XDG_DATA_HOME", saved_data.c_str(), 1);
    if (!saved_home.empty())
        setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace
}  // namespace vantoli::linuxbase
