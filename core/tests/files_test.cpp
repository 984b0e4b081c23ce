// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/files.h"
#include "text/file_stamp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vantoli {
namespace {

// Checks how files are read into strings and how stamps tell whether a file has changed. The read
// test works in a folder of its own under the system's temporary directory, which is emptied and
// made before the test body and removed after it. The stamp test touches no disk: it compares
// stamps built from plain numbers.
class Files : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("vantoli-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder name repeats when the seed and test name do, so a run that was cut short may
        // have left one behind; its files must not mix with this test's.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(Files, ReadsWholeFilesAndReportsWhatCannotBeRead) {
    std::ofstream(folder_ / "text", std::ios::binary) << "a\xE0\xA4\x95\n";
    // The three-byte character stops after its second byte, so only the UTF-8 reader refuses this
    // file.
    std::ofstream(folder_ / "bad", std::ios::binary) << "a\xE0\xA4";
    EXPECT_EQ(read_whole_file(folder_ / "text"), "a\xE0\xA4\x95\n");
    EXPECT_EQ(read_utf8_file(folder_ / "text"), "a\xE0\xA4\x95\n");
    EXPECT_EQ(read_whole_file(folder_ / "bad"), "a\xE0\xA4");
    EXPECT_EQ(read_utf8_file(folder_ / "bad"), std::nullopt);
    EXPECT_EQ(read_whole_file(folder_ / "missing"), std::nullopt);
    // A folder opens on some systems and then refuses the read.
    EXPECT_EQ(read_whole_file(folder_), std::nullopt);
    EXPECT_EQ(read_utf8_file(folder_), std::nullopt);
}

TEST(FileStampTest, AFileIsReadAgainOnlyWhenWhatWasSeenChanged) {
    const auto at = [](std::int64_t time) { return FileStamp::present(FileMark{.time = time}); };
    const FileStamp never;
    // The first look must read the file, whatever it finds.
    EXPECT_FALSE(never == never);
    EXPECT_FALSE(FileStamp::absent() == never);
    // A mark full of zeros still counts as a look, so it differs from a stamp that never looked.
    EXPECT_FALSE(at(0) == never);
    EXPECT_FALSE(never.looked());
    EXPECT_TRUE(FileStamp::absent().looked());

    EXPECT_TRUE(FileStamp::absent() == FileStamp::absent());
    EXPECT_TRUE(at(7) == at(7));
    EXPECT_FALSE(at(7) == at(8));
    EXPECT_FALSE(at(0) == FileStamp::absent());
    // Any one number that differs is a change.
    EXPECT_FALSE(at(7) == FileStamp::present(FileMark{.time = 7, .file_number = 2}));
}

}  // namespace
}  // namespace vantoli
