// SPDX-License-Identifier: GPL-3.0-or-later
// The user's word files and the downloaded starter list in a running service.

#include "service_test.h"

#include "store/settings_store.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace vantoli::tsf::host {
namespace {

// Runs the service in a test host and judges what it has read from the user's files by two signs:
// how often a message stands in the debug log, and what typed words turn into. Files are put in
// the data folder before activation or between focus changes, since those are the moments at which
// a load is expected. The spelling qqzzxx stays as typed unless one of the files supplies a word
// for it, which makes it the probe for a loaded list. Two tests go beyond a single host: one
// starts several processes that write the same learned file, the other activates two hosts on two
// threads.
class WordFilesTest : public ServiceTest {
  protected:
    // Counts messages equal to the whole text. A message with a varying tail needs a prefix test
    // instead, as the tests for unsaved picks and absent lists do.
    static int logged(std::string_view message) {
        const auto messages = debug_log_messages();
        return static_cast<int>(std::count(messages.begin(), messages.end(), message));
    }
    // Types a word and Space; gives what the word became.
    std::string commit_word(std::string_view spelling) {
        // A length in bytes, not characters. The new word is whatever follows it, so the caret
        // must be at the end of the text; the result includes the space, as in "qqzzxx ".
        const std::size_t before = host.text().size();
        host.type(spelling);
        host.type(" ");
        return host.text().substr(before);
    }
    // Moves a file's time well away from its last one, as an edit a while later would.
    static void touch_later(const wchar_t* name, int seconds) {
        const std::filesystem::path path = data_folder() / name;
        // Two writes in quick succession could carry the same time and look like no change. The
        // shift starts from the file's own time, and the file must exist, since last_write_time
        // throws otherwise.
        std::filesystem::last_write_time(
            path, std::filesystem::last_write_time(path) + std::chrono::seconds(seconds));
    }
};

TEST_F(WordFilesTest, ChangedOwnWordsAreUsedAfterTheNextFocusChange) {
    ASSERT_EQ(host.activate(), S_OK);
    EXPECT_EQ(logged("my words loaded"), 1) << "the first activation loads even a missing file";
    EXPECT_EQ(commit_word("qqzzxx"), "qqzzxx ");

    write_data_file(store::kMyWordsFile, "झ्याप्प qqzzxx\n");
    EXPECT_EQ(commit_word("qqzzxx"), "qqzzxx ") << "nothing changes before the focus moves";
    host.focus(host.context());
    EXPECT_EQ(logged("my words loaded"), 2);
    EXPECT_EQ(commit_word("qqzzxx"), "झ्याप्प ");

    // The load count goes 1 at activation, 2 after the file appears, stays 2 over these two focus
    // changes, and reaches 3 once the file is deleted.
    host.focus(host.context());
    host.focus(host.context());
    EXPECT_EQ(logged("my words loaded"), 2) << "an unchanged file is not read again";
    // The learned file is tracked apart from the user's own words, so changes to one do not reload
    // the other.
    EXPECT_EQ(logged("learned picks loaded"), 1);

    std::filesystem::remove(data_folder() / store::kMyWordsFile);
    host.focus(host.context());
    EXPECT_EQ(logged("my words loaded"), 3) << "a deleted file empties the user's words";
    EXPECT_EQ(commit_word("qqzzxx"), "qqzzxx ");
}

TEST_F(WordFilesTest, PickIsLearnedWithoutBeingReadBackAsAChange) {
    ASSERT_EQ(host.activate(), S_OK);
    host.type("mero");
    EXPECT_EQ(host.text(), "मेरो");
    // Down moves from the word offered first to the second one. Only such a choice is worth
    // learning, and Space commits it.
    host.press(VK_DOWN);
    EXPECT_EQ(host.text(), "मेरी");
    host.press(VK_SPACE);
    EXPECT_EQ(host.text(), "मेरी ");
    // One line for each pick: the spelling, a tab, the chosen word and a newline.
    EXPECT_EQ(read_data_file(store::kLearnedFile), "mero\tमेरी\n");

    host.focus(host.context());
    EXPECT_EQ(logged("learned picks loaded"), 1) << "the service's own write is not a change";
    EXPECT_EQ(commit_word("mero"), "मेरी ") << "the pick comes first next time";

    // Down and Up lead back to the first word, which is मेरी by now, so the file keeps its single
    // line.
    host.type("mero");
    host.press(VK_DOWN);
    host.press(VK_UP);
    host.press(VK_SPACE);
    EXPECT_EQ(read_data_file(store::kLearnedFile), "mero\tमेरी\n")
        << "committing the word offered first teaches nothing";
}

// Every program the user types in learns into the same learned.tsv.
TEST_F(WordFilesTest, ProgramsLearningAtOnceKeepEveryLineWhole) {
    constexpr int kPrograms = 6;
    constexpr int kPicks = 150;
    std::filesystem::create_directories(data_folder());
    wchar_t own[MAX_PATH];
    ASSERT_NE(GetModuleFileNameW(nullptr, own, MAX_PATH), 0u);
    // The helper program is expected beside the test executable; its argument is the number of
    // picks to make.
    const std::wstring program =
        (std::filesystem::path(own).parent_path() / L"tsf_learning_process.exe").wstring();
    // All processes are started before the first wait, so that their writes can overlap.
    std::vector<PROCESS_INFORMATION> started;
    for (int i = 0; i < kPrograms; ++i) {
        std::wstring command = L"\"" + program + L"\" " + std::to_wstring(kPicks);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                                   nullptr, nullptr, &startup, &process));
        started.push_back(process);
    }
    for (const PROCESS_INFORMATION& process : started) {
        EXPECT_EQ(WaitForSingleObject(process.hProcess, 90000), WAIT_OBJECT_0);
        // Starts as a failure, so an exit code that could not be read does not pass for success.
        DWORD code = 1;
        GetExitCodeProcess(process.hProcess, &code);
        EXPECT_EQ(code, 0u);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    // A file that was never written counts as empty and fails the check on whole lines.
    const std::string text = read_data_file(store::kLearnedFile).value_or("");
    int whole = 0;
    int torn = 0;
    // Walks the file line by line. A last piece without a newline is still examined: find gives
    // npos, substr takes the rest, and start jumps to the end. An empty line counts as torn.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        (line == "mero\tमेरी" || line == "mero\tमेरो" ? whole : torn) += 1;
        start = end == std::string::npos ? text.size() : end + 1;
    }
    EXPECT_EQ(torn, 0);
    // 6 programs with 150 picks each make 900 lines.
    EXPECT_EQ(whole, kPrograms * kPicks) << "every pick that was learned is in the file";
}

TEST_F(WordFilesTest, PickThatCannotBeSavedIsLoggedAndKeptInMemory) {
    // Another program holds the file without sharing it.
    write_data_file(store::kLearnedFile, "");
    // Share mode 0 makes every other attempt to open the file fail for as long as this handle is
    // open.
    const HANDLE held = CreateFileW((data_folder() / store::kLearnedFile).c_str(), GENERIC_READ, 0,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ASSERT_EQ(host.activate(), S_OK);
    host.type("mero");
    host.press(VK_DOWN);
    host.press(VK_SPACE);
    const auto messages = debug_log_messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) {
                                // 0x80070020 is the HRESULT form of Windows error 32 (0x20), a
                                // sharing violation.
                                return m.starts_with("learned pick not saved: 0x80070020");
                            }),
              1);
    EXPECT_EQ(commit_word("mero"), "मेरी ") << "the pick lives on in this process";
    // Must come before the read below, which the exclusive handle would block too.
    CloseHandle(held);
    // Still empty: the failed line is not written later, and the second commit took the word
    // offered first, which teaches nothing.
    EXPECT_EQ(read_data_file(store::kLearnedFile), "");
}

TEST_F(WordFilesTest, UnreadableFilesCountAsMissingAndAreLogged) {
    // Folders in the files' places: they are there, and no read succeeds.
    std::filesystem::create_directories(data_folder() / store::kLearnedFile);
    std::filesystem::create_directories(data_folder() / store::kMyWordsFile);
    ASSERT_EQ(host.activate(), S_OK);
    EXPECT_EQ(logged("learned.tsv not readable"), 1);
    EXPECT_EQ(logged("my-words.txt not readable"), 1);
    // With neither file readable the built-in words still work, and मेरो is the first offer.
    EXPECT_EQ(commit_word("mero"), "मेरो ");
    EXPECT_EQ(commit_word("qqzzxx"), "qqzzxx ");

    // The folders are empty, so remove is enough to make room for real files of the same names.
    std::filesystem::remove(data_folder() / store::kLearnedFile);
    std::filesystem::remove(data_folder() / store::kMyWordsFile);
    write_data_file(store::kLearnedFile, "mero\tमेरा\n");
    write_data_file(store::kMyWordsFile, "झ्याप्प qqzzxx\n");
    host.focus(host.context());
    EXPECT_EQ(commit_word("mero"), "मेरा ") << "read again once it changes";
    EXPECT_EQ(commit_word("qqzzxx"), "झ्याप्प ");
}

TEST_F(WordFilesTest, LearnedFileWrittenElsewhereIsReloaded) {
    write_data_file(store::kLearnedFile, "mero\tमेरा\n");
    ASSERT_EQ(host.activate(), S_OK);
    EXPECT_EQ(commit_word("mero"), "मेरा ");

    // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8.
    write_data_file(store::kLearnedFile, "\xff\xfe not text\n");
    touch_later(store::kLearnedFile, 10);
    host.focus(host.context());
    // The file was read and counted as a load although its content is unusable; the earlier pick
    // मेरा is not kept in its place.
    EXPECT_EQ(logged("learned picks loaded"), 2);
    EXPECT_EQ(commit_word("mero"), "मेरो ") << "a file that is not UTF-8 empties the picks";
}

TEST_F(WordFilesTest, DownloadedListOfTheBuiltInVersionIsNotUsed) {
    // A list with the same version as the built-in one is turned down. The next test uses the
    // identical file with a version one higher, so the number alone decides.
    write_setting(store::kWordsVersion, 2026113008);
    write_data_file(store::kStarterWordsFile,
                    "nepali,common,spelling,also_typed_as,notes\nझ्याप्प,1,qqzzxx,,\n");
    ASSERT_EQ(host.activate(), S_OK);
    EXPECT_EQ(logged("downloaded word list 2026113008: not newer or not readable"), 1);
    EXPECT_EQ(commit_word("qqzzxx"), "qqzzxx ");
}

TEST_F(WordFilesTest, NewerDownloadedListIsUsedOncePerProcess) {
    write_setting(store::kWordsVersion, 2026113009);
    write_data_file(store::kStarterWordsFile,
                    "nepali,common,spelling,also_typed_as,notes\nझ्याप्प,1,qqzzxx,,\n");
    ASSERT_EQ(host.activate(), S_OK);
    EXPECT_EQ(logged("downloaded word list 2026113009: in use"), 1);
    EXPECT_EQ(commit_word("qqzzxx"), "झ्याप्प ");
    // The second activation happens in the same process, so the count of messages must stay at 1.
    host.deactivate();
    ASSERT_EQ(host.activate(), S_OK);
    EXPECT_EQ(logged("downloaded word list 2026113009: in use"), 1) << "read once per process";
}

// Two programs' threads in one process activating at the same moment load
// each file once between them, and both see every word.
TEST_F(WordFilesTest, TwoThreadsActivatingAtOnceShareOneLoad) {
    write_setting(store::kWordsVersion, 2026113009);
    write_data_file(store::kStarterWordsFile,
                    "nepali,common,spelling,also_typed_as,notes\nझ्याप्प,1,qqzzxx,,\n");
    // Each of the three typed words depends on a different file: qqzzxx on the downloaded list,
    // mero on the learned picks and richika on the user's own words.
    write_data_file(store::kLearnedFile, "mero\tमेरा\n");
    write_data_file(store::kMyWordsFile, "ऋचिका richika\n");
    std::atomic<int> ready{0};
    // Sized before the threads start, so each one writes its own element without a lock; the
    // strings are read only after both joins.
    std::vector<std::string> typed(2);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < 2; ++i) {
        threads.emplace_back([&, i] {
            TestHost own;
            ++ready;
            // Each thread waits until the other has built its host, which brings the two
            // activations as close together as possible.
            while (ready < 2)
                std::this_thread::yield();
            // An early return leaves this thread's string empty, and the comparison after the join
            // reports it.
            if (own.activate() != S_OK)
                return;
            for (const char* word : {"qqzzxx ", "mero ", "richika "})
                own.type(word);
            typed[i] = own.text();
            own.release_all();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const std::string& text : typed)
        EXPECT_EQ(text, "झ्याप्प मेरा ऋचिका ");
    EXPECT_EQ(logged("downloaded word list 2026113009: in use"), 1);
    EXPECT_EQ(logged("learned picks loaded"), 1);
    EXPECT_EQ(logged("my words loaded"), 1);
}

TEST_F(WordFilesTest, NoVersionMeansNoDownloadedList) {
    write_data_file(store::kStarterWordsFile,
                    "nepali,common,spelling,also_typed_as,notes\nझ्याप्प,1,qqzzxx,,\n");
    ASSERT_EQ(host.activate(), S_OK);
    const auto messages = debug_log_messages();
    EXPECT_TRUE(std::none_of(messages.begin(), messages.end(), [](const std::string& m) {
        // rfind from position 0 is a test for the prefix, so a message about any version would be
        // caught.
        return m.rfind("downloaded word list", 0) == 0;
    }));
    EXPECT_EQ(commit_word("qqzzxx"), "qqzzxx ");
}

}  // namespace
}  // namespace vantoli::tsf::host
