// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_append.h"

#include "scratch_folder.h"
#include "test_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace vantoli::linuxbase {
namespace {

namespace fs = std::filesystem;

// Checks that append_whole_line adds a complete line or leaves the file as it was, and that it
// returns 0 or an errno value. Each test works on a file in a scratch folder that is removed
// afterwards. Two tests fork: the child does the appending and reports through its exit status,
// and the parent judges that status and then the file.
class FileAppendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = test::scratch_folder("append");
        fs::create_directories(folder_);
        // Only the folder is made here; the file itself is left for append_whole_line to create.
        path_ = folder_ / "learned.tsv";
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string contents() const { return test::read_file(path_); }

    fs::path folder_;
    fs::path path_;
};

TEST_F(FileAppendTest, CreatesTheFileAndAppendsWholeLines) {
    EXPECT_EQ(append_whole_line(path_, "mero\tमेरी\n"), 0);
    EXPECT_EQ(append_whole_line(path_, "ghr\tघर\n"), 0);
    EXPECT_EQ(contents(), "mero\tमेरी\nghr\tघर\n");
}

TEST_F(FileAppendTest, AFileCutInsideALineGetsItsLineEndFirst) {
    // "nms" has no line end, as after an interrupted write, so a newline must come before the new
    // line.
    test::write_file(path_, "mero\tमेरी\nnms");
    EXPECT_EQ(append_whole_line(path_, "ghr\tघर\n"), 0);
    EXPECT_EQ(contents(), "mero\tमेरी\nnms\nghr\tघर\n");
}

TEST_F(FileAppendTest, AMissingFolderIsAnErrorNotACrash) {
    EXPECT_EQ(append_whole_line(folder_ / "gone" / "learned.tsv", "a\tअ\n"), ENOENT);
}

// A disk that takes only part of the line: the file keeps what it had.
TEST_F(FileAppendTest, ALineTheDiskCannotTakeWholeIsTakenBack) {
    const std::string before = "mero\tमेरी\n";
    test::write_file(path_, before);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal kills the process; ignored, the write fails with EFBIG instead.
        signal(SIGXFSZ, SIG_IGN);
        // `before` is 18 bytes, so the limit is 22 and only four bytes of the new line fit.
        const rlimit limit{before.size() + 4, before.size() + 4};
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit keeps the child from running TearDown, which would delete the folder under the
        // parent.
        _exit(append_whole_line(path_, "kathmandu\tकाठमाडौं\n") == EFBIG ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(contents(), before);
}

// Several programs learning at once: every line arrives whole.
TEST_F(FileAppendTest, ProcessesAppendingAtOnceNeverMixTheirLines) {
    constexpr int kWriters = 6;
    constexpr int kLines = 300;
    for (int w = 0; w < kWriters; ++w) {
        if (fork() == 0) {
            const std::string line = "writer" + std::to_string(w) + "\t" +
                                     std::string(200, static_cast<char>('a' + w)) + "\n";
            int failures = 0;
            for (int i = 0; i < kLines; ++i)
                failures += append_whole_line(path_, line) != 0;
            _exit(failures == 0 ? 0 : 1);
        }
    }
    for (int w = 0; w < kWriters; ++w) {
        int status = 0;
        wait(&status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::map<std::string, int> seen;
    std::istringstream lines(contents());
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        // The digit after "writer" gives the fill letter: "writer2" must carry only 'c'. This
        // needs single-digit writer numbers.
        const char fill = static_cast<char>('a' + (line[6] - '0'));
        ASSERT_EQ(line.substr(tab + 1), std::string(200, fill)) << line;
        ++seen[line.substr(0, tab)];
    }
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kWriters));
    for (const auto& [writer, count] : seen)
        EXPECT_EQ(count, kLines) << writer;
}

}  // namespace
}  // namespace vantoli::linuxbase
