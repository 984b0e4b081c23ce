#pragma once

#include "text/file_stamp.h"

#include <atomic>
#include <mutex>
#include <string_view>

namespace vantoli {
class WordStore;
}

namespace vantoli::tsf {

// A present file is known by its last write time.
using FileStamp = vantoli::FileStamp<unsigned long long>;

// One watched file: its stamp, and the lock held for the whole
// observe-read-replace sequence.
struct WatchedFile {
    std::mutex mutex;
    FileStamp stamp;
};

// The per-user word files brought into the word store that every text
// service of the process shares; the module owns the one instance
// (module::user_word_files()). Services of several threads reload at once,
// so each file's stamp has its lock beside it.
class UserWordFiles {
  public:
    explicit UserWordFiles(WordStore& words) : words_(words) {}
    UserWordFiles(const UserWordFiles&) = delete;
    UserWordFiles& operator=(const UserWordFiles&) = delete;

    // The downloaded starter list, once per process: the first activation claims it.
    void load_downloaded_starter_list_once();
    // learned.tsv and my-words.txt, each when its modification time changed.
    void reload();
    // Appends a newly learned pick's line to learned.tsv, then remembers the
    // file's new time so that the service's own write is not read back as a
    // change. A failed append is logged; the pick then lives in memory only.
    void save_learned_line(std::string_view line);

  private:
    WordStore& words_;
    std::atomic<bool> starter_list_claimed_{false};
    WatchedFile learned_;
    WatchedFile my_words_;
};

}  // namespace vantoli::tsf
