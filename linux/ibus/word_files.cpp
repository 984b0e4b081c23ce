/*
 * Keeps the shared word store in step with two files in the user's data folder. reload compares
 * each file's stamp with the remembered one and, when they differ, parses the file and replaces
 * that part of the store. save_learned_line appends to the learned file and moves its stamp on.
 * Without a folder, neither does anything.
 */
#include "word_files.h"

#include "file_append.h"

#include "data_folder.h"

#include "suggest/learned_picks.h"
#include "suggest/word_index.h"
#include "suggest/word_sources.h"
#include "suggest/word_store.h"
#include "text/files.h"

#include <sys/stat.h>

#include <string>
#include <utility>

namespace vantoli::ibus {
namespace {

using linuxbase::kLearnedFile;
using linuxbase::kMyWordsFile;

// A file that cannot be read or is not UTF-8 counts as empty, like a missing one.
std::string read_text_or_empty(const std::filesystem::path& path) {
    return read_utf8_file(path).value_or(std::string());
}

}  // namespace

FileStamp observe(const std::filesystem::path& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return FileStamp::absent();
    return FileStamp::present(
        {static_cast<long long>(info.st_mtim.tv_sec), static_cast<long long>(info.st_mtim.tv_nsec),
         static_cast<long long>(info.st_size), static_cast<unsigned long long>(info.st_ino)});
}

UserWordFiles::UserWordFiles(WordStore& words, std::optional<std::filesystem::path> folder)
    : words_(words), folder_(std::move(folder)) {}

void UserWordFiles::reload() {
    if (!folder_)
        return;
    {
        const std::filesystem::path path = *folder_ / kLearnedFile;
        // The stamp is taken before the file is read: if the file changes in between, the older
        // stamp is remembered and the next reload reads it again. A deleted file also counts as a
        // change, and is loaded as empty text.
        const FileStamp seen = observe(path);
        if (!(seen == learned_stamp_)) {
            words_.replace_learned_picks(load_learned_picks(read_text_or_empty(path)));
            learned_stamp_ = seen;
        }
    }
    const std::filesystem::path path = *folder_ / kMyWordsFile;
    const FileStamp seen = observe(path);
    if (!(seen == my_words_stamp_)) {
        words_.replace_user_index(
            build_word_index(load_my_words_records(read_text_or_empty(path))));
        my_words_stamp_ = seen;
    }
}

bool UserWordFiles::save_learned_line(std::string_view line) {
    if (!folder_)
        return false;
    linuxbase::make_data_folder(*folder_);
    const std::filesystem::path path = *folder_ / kLearnedFile;
    if (append_whole_line(path, line) != 0)
        return false;
    // Before the first reload the file's older lines are not in the store yet, and a stamp taken
    // now would make that reload skip them.
    if (learned_stamp_.looked())
        learned_stamp_ = observe(path);
    return true;
}

}  // namespace vantoli::ibus
