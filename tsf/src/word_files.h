// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/user_word_files.h"

#include <atomic>
#include <string_view>

namespace vantoli {
class WordStore;
}

namespace vantoli::tsf {

// learned.tsv and my-words.txt in the user's data folder, as Windows knows
// them: a present file by its last write time.
class DataFolderWordFiles final : public UserWordFileAccess {
  public:
    std::optional<FileStamp> look(UserWordFile file) override;
    std::optional<std::string> read(UserWordFile file) override;
    // Creates the data folder when missing; a failed append is logged.
    bool append_line(UserWordFile file, std::string_view line) override;
};

// The per-user word files brought into the word store that every text
// service of the process shares; the module owns the one instance
// (module::word_files()). Services of several threads reload at once.
class WordFiles {
  public:
    explicit WordFiles(WordStore& words) : words_(words), files_(words, access_) {}
    WordFiles(const WordFiles&) = delete;
    WordFiles& operator=(const WordFiles&) = delete;

    // The downloaded starter list, once per process: the first activation claims it.
    void load_downloaded_starter_list_once();
    // learned.tsv and my-words.txt, each when its modification time changed.
    void reload();
    // Appends a newly learned pick's line to learned.tsv; when that fails the
    // pick lives in memory only.
    void save_learned_line(std::string_view line) { files_.save_learned_line(line); }

  private:
    WordStore& words_;
    DataFolderWordFiles access_;
    UserWordFiles files_;
    std::atomic<bool> starter_list_claimed_{false};
};

}  // namespace vantoli::tsf
