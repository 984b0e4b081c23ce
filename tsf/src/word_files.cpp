// Loading the user's word files into the suggestion index shared by every
// text service of the process.

#include "word_files.h"

#include "debug_log.h"
#include "file_append.h"

#include "store/settings_store.h"
#include "suggest/learned_picks.h"
#include "suggest/word_index.h"
#include "suggest/word_sources.h"
#include "suggest/word_store.h"
#include "text/file_stamp.h"
#include "text/files.h"
#include "text/utf8.h"
#include "win/utf16.h"

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace vantoli::tsf {
namespace {

// Brings the user's files from the data folder into the shared word store. A reload compares each
// file's current stamp with the remembered one and, if they differ, parses the text and replaces
// that part of the store, all under the file's own lock. Saving a learned pick goes the other way:
// it appends to the file and then moves the stamp forward. The downloaded starter list stands
// apart, with a single attempt per process.
FileStamp observe(const std::filesystem::path& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return FileStamp::absent();
    return FileStamp::present(
        (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
        data.ftLastWriteTime.dwLowDateTime);
}

// A file that cannot be read or is not UTF-8 counts as empty, like a missing
// one; one that exists and cannot be read is worth a log line.
std::string read_text_or_empty(const std::filesystem::path& path, const FileStamp& seen) {
    std::optional<std::string> bytes = read_whole_file(path);
    if (!bytes) {
        // A file that was already absent when observed is the normal case and stays out of the
        // log.
        if (seen.state == FileStamp::State::Present)
            debug_log_with(
                [&] { return win::to_utf8(path.filename().native()) + " not readable"; });
        return {};
    }
    if (!is_valid_utf8(*bytes))
        return {};
    // The string sits inside the optional, so without the move it would be copied.
    return std::move(*bytes);
}

// Hands `load` the file's text when its stamp changed since last looked at;
// true when it did.
template <typename Load>
bool reload_if_changed(WatchedFile& file, const std::filesystem::path& path, Load load) {
    const std::lock_guard lock(file.mutex);
    // The stamp is taken before reading: a write that lands in between leaves an older stamp
    // behind, and the next reload reads the file again.
    const FileStamp seen = observe(path);
    if (seen == file.stamp)
        return false;
    load(read_text_or_empty(path, seen));
    // Stored last, so that a load that throws leaves the old stamp and the next call tries again.
    file.stamp = seen;
    return true;
}

}  // namespace

void UserWordFiles::load_downloaded_starter_list_once() {
    // The claim is made before the checks below, so a missing version, folder or file is not
    // looked for again by a later call.
    if (starter_list_claimed_.exchange(true))
        return;
    const std::optional<std::uint32_t> version = store::read_dword(store::kWordsVersion);
    if (!version)
        return;
    const auto folder = store::data_folder();
    if (!folder)
        return;
    const std::optional<std::string> text = read_utf8_file(*folder / store::kStarterWordsFile);
    if (!text)
        return;
    const bool in_use = words_.accept_downloaded_starter_list(version, std::string_view(*text));
    debug_log_with([&] {
        return "downloaded word list " + std::to_string(*version) + ": " +
               (in_use ? "in use" : "not newer or not readable");
    });
}

void UserWordFiles::reload() {
    const auto folder = store::data_folder();
    if (!folder)
        return;
    if (reload_if_changed(learned_, *folder / store::kLearnedFile, [&](const std::string& text) {
            words_.replace_learned_picks(load_learned_picks(text));
        }))
        debug_log("learned picks loaded");
    if (reload_if_changed(my_words_, *folder / store::kMyWordsFile, [&](const std::string& text) {
            words_.replace_user_index(build_word_index(load_my_words_records(text)));
        }))
        debug_log("my words loaded");
}

void UserWordFiles::save_learned_line(std::string_view line) {
    // Without a data folder nothing is written.
    const auto folder = store::data_folder();
    if (!folder)
        return;
    // The result is not examined here; the append that follows gives the error that is logged.
    std::error_code ignored;
    std::filesystem::create_directories(*folder, ignored);
    const DWORD error = append_whole_line((*folder / store::kLearnedFile).c_str(), line);
    if (error != ERROR_SUCCESS) {
        debug_log_with(
            [&] { return "learned pick not saved: " + describe_error(HRESULT_FROM_WIN32(error)); });
        return;
    }
    const std::lock_guard lock(learned_.mutex);
    // If the file was never looked at, its stamp must stay that way. Recording the new time would
    // make the first reload take the file as already read and skip the picks from earlier
    // sessions.
    if (learned_.stamp.looked())
        learned_.stamp = observe(*folder / store::kLearnedFile);
}

}  // namespace vantoli::tsf
