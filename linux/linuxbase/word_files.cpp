// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_files.h"

#include "file_append.h"

#include "data_folder.h"
#include "own_file.h"

namespace vantoli::linuxbase {

// Gives the session code its two word files inside one optional data folder. Callers must test
// folder_ before they use path(), which dereferences it unchecked; without a folder, look and read
// give nullopt and append_line gives false.
std::filesystem::path FolderWordFiles::path(UserWordFile file) const {
    return *folder_ / (file == UserWordFile::Learned ? kLearnedFile : kMyWordsFile);
}

std::optional<FileStamp> FolderWordFiles::look(UserWordFile file) {
    if (!folder_)
        return std::nullopt;
    const std::optional<struct stat> info = linuxbase::own_file_status(path(file));
    // An absent file is an answer of its own, distinct from the nullopt that stands for having no
    // folder.
    if (!info)
        return FileStamp::absent();
    return FileStamp::present({.time = static_cast<std::int64_t>(info->st_mtim.tv_sec),
                               .nanoseconds = static_cast<std::int64_t>(info->st_mtim.tv_nsec),
                               .size = static_cast<std::int64_t>(info->st_size),
                               .file_number = static_cast<std::uint64_t>(info->st_ino)});
}

std::optional<std::string> FolderWordFiles::read(UserWordFile file) {
    if (!folder_)
        return std::nullopt;
    return linuxbase::read_own_file(path(file));
}

bool FolderWordFiles::append_line(UserWordFile file, std::string_view line) {
    if (!folder_)
        return false;
    // The folder has to exist before a file can be created in it.
    make_data_folder(*folder_);
    return append_whole_line(path(file), line) == 0;
}

}  // namespace vantoli::linuxbase
