// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/user_word_files.h"

#include <filesystem>
#include <optional>
#include <string_view>

// The user's word files, learned.tsv and my-words.txt, in the data folder.
namespace vantoli::linuxbase {

// The files as this platform knows them: a present file by its modification
// time, size and inode, so that a replaced file is noticed even within one
// tick of the clock. Without a data folder nothing is read or written.
class FolderWordFiles final : public UserWordFileAccess {
  public:
    explicit FolderWordFiles(std::optional<std::filesystem::path> folder)
        : folder_(std::move(folder)) {}

    std::optional<FileStamp> look(UserWordFile file) override;
    std::optional<std::string> read(UserWordFile file) override;
    // Creates the data folder when missing.
    bool append_line(UserWordFile file, std::string_view line) override;

  private:
    std::filesystem::path path(UserWordFile file) const;

    std::optional<std::filesystem::path> folder_;
};

}  // namespace vantoli::linuxbase
