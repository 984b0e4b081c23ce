#pragma once

#include "text/file_stamp.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace vantoli {
class WordStore;
}

// The user's word files, learned.tsv and my-words.txt, brought into the word
// store that every engine of the program shares.
namespace vantoli::ibus {

// A present file is known by its modification time, size and inode, so that
// a replaced file is noticed even within one tick of the clock.
struct FileMark {
    long long seconds = 0;
    long long nanoseconds = 0;
    long long size = 0;
    unsigned long long inode = 0;

    bool operator==(const FileMark&) const = default;
};
using FileStamp = vantoli::FileStamp<FileMark>;
FileStamp observe(const std::filesystem::path& path);

// Used from the engine program's one thread: every IBus callback arrives on
// the GLib main loop that ibus_main runs, and the program starts no thread of
// its own, so the stamps need no lock.
class UserWordFiles {
  public:
    UserWordFiles(WordStore& words, std::optional<std::filesystem::path> folder);

    // learned.tsv and my-words.txt, each when it changed since last looked at.
    void reload();
    // Appends a newly learned pick's line to learned.tsv (creating the
    // folder), then remembers the file's new stamp so that this write is not
    // read back as a change. False when the line could not be written: the
    // pick then lives in memory only.
    bool save_learned_line(std::string_view line);

  private:
    WordStore& words_;
    std::optional<std::filesystem::path> folder_;
    FileStamp learned_stamp_;
    FileStamp my_words_stamp_;
};

}  // namespace vantoli::ibus
