// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the user's word files into the suggestion index shared by every
// text service of the process.

#include "word_files.h"

#include "debug_log.h"
#include "file_append.h"

#include "store/settings_store.h"
#include "suggest/word_store.h"
#include "text/utf8.h"
#include "win/own_file.h"
#include "win/utf16.h"

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace vantoli::tsf {
namespace {

// Gives UserWordFiles its access to the disk: the state of each file, its text and the appending
// of a line, all through one path lookup that fails when there is no data folder.
// WordFiles::reload passes through that access and logs the outcome for each file. The starter
// list takes a separate way, straight into the word store, and is tried once in a process.
const wchar_t* file_name(UserWordFile file) {
    return file == UserWordFile::Learned ? store::kLearnedFile : store::kMyWordsFile;
}

std::optional<std::filesystem::path> path_of(UserWordFile file) {
    if (const auto folder = store::data_folder())
        return *folder / file_name(file);
    return std::nullopt;
}

// A reload runs at every focus change, so unchanged files stay out of the log.
void log_reload(UserWordFile file, WordFileReload done, const char* loaded) {
    if (done == WordFileReload::Unchanged)
        return;
    if (done == WordFileReload::Unreadable)
        debug_log_with([&] { return win::to_utf8(file_name(file)) + " not readable"; });
    debug_log(loaded);
}

}  // namespace

std::optional<FileStamp> DataFolderWordFiles::look(UserWordFile file) {
    const auto path = path_of(file);
    if (!path)
        return std::nullopt;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // A file that is missing, cannot be queried or is turned down by not_own_file counts as
    // absent, which is a different answer from the empty one for no data folder.
    if (!GetFileAttributesExW(path->c_str(), GetFileExInfoStandard, &data) ||
        win::not_own_file(data.dwFileAttributes))
        return FileStamp::absent();
    // The cast comes before the shift, since a 32-bit value cannot be shifted by 32. High 1 and
    // low 5 give 4294967301.
    const auto time = (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                      data.ftLastWriteTime.dwLowDateTime;
    return FileStamp::present(FileMark{.time = static_cast<std::int64_t>(time)});
}

std::optional<std::string> DataFolderWordFiles::read(UserWordFile file) {
    const auto path = path_of(file);
    if (!path)
        return std::nullopt;
    return win::read_own_file(*path);
}

bool DataFolderWordFiles::append_line(UserWordFile file, std::string_view line) {
    const auto path = path_of(file);
    if (!path)
        return false;
    // The error needs no check: if the folder could not be made, the append below fails and
    // reports it.
    std::error_code ignored;
    std::filesystem::create_directories(path->parent_path(), ignored);
    const DWORD error = append_whole_line(path->c_str(), line);
    if (error != ERROR_SUCCESS) {
        debug_log_with(
            [&] { return "learned pick not saved: " + describe_error(HRESULT_FROM_WIN32(error)); });
        return false;
    }
    return true;
}

void WordFiles::load_downloaded_starter_list_once() {
    // exchange returns the old value, so of several threads arriving together one goes on. The
    // claim comes before the work, so a list that fails to load is not tried again in this
    // process.
    if (starter_list_claimed_.exchange(true))
        return;
    // Without a stored version the file is not even opened, as the word store is given the version
    // along with the text.
    const std::optional<std::uint32_t> version = store::read_dword(store::kWordsVersion);
    if (!version)
        return;
    const auto folder = store::data_folder();
    if (!folder)
        return;
    const std::optional<std::string> text = win::read_own_file(*folder / store::kStarterWordsFile);
    // One invalid UTF-8 sequence rejects the whole list, not just its line.
    if (!text || !is_valid_utf8(*text))
        return;
    const bool in_use = words_.accept_downloaded_starter_list(version, std::string_view(*text));
    debug_log_with([&] {
        return "downloaded word list " + std::to_string(*version) + ": " +
               (in_use ? "in use" : "not newer or not readable");
    });
}

void WordFiles::reload() {
    const WordFilesReloaded done = files_.reload();
    log_reload(UserWordFile::Learned, done.learned, "learned picks loaded");
    log_reload(UserWordFile::MyWords, done.my_words, "my words loaded");
}

}  // namespace vantoli::tsf
