// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/file_stamp.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace vantoli {

class WordStore;

// The user's two word files: the learned picks and My words.
enum class UserWordFile { Learned, MyWords };

// What a platform gives the word-file rule: what each file is known by now,
// its bytes, and a whole-line append. Everything else (when to read again,
// what an unreadable or broken file counts as, what the store gets) is the
// rule's.
class UserWordFileAccess {
  public:
    virtual ~UserWordFileAccess() = default;
    // What the file is known by now; none when the platform cannot tell (it
    // has no data folder), which leaves the store as it is.
    virtual std::optional<FileStamp> look(UserWordFile file) = 0;
    // The file's bytes; none when it cannot be read.
    virtual std::optional<std::string> read(UserWordFile file) = 0;
    // Appends `line` and its line end in one write, creating the file (and its
    // folder) when missing; false when the line was not written.
    virtual bool append_line(UserWordFile file, std::string_view line) = 0;
};

// What one look at a file did.
enum class WordFileReload {
    Unchanged,   // the file is as it was when last read
    Loaded,      // read again and put in the store
    Unreadable,  // present but not readable: the store got no words from it
};

struct WordFilesReloaded {
    WordFileReload learned = WordFileReload::Unchanged;
    WordFileReload my_words = WordFileReload::Unchanged;
};

// learned.tsv and my-words.txt brought into a word store: each is read again
// only when what its platform knows it by changed, and the learned picks or
// the user's index are replaced whole by what it holds (nothing, when it
// cannot be read or is not UTF-8). A pick this program appends is stamped
// again right after, so that its own write is not read back as a change.
// Engines on several threads may reload at once: each file's stamp has its
// lock beside it, held for the whole look-read-replace step.
class UserWordFiles {
  public:
    UserWordFiles(WordStore& words, UserWordFileAccess& access) : words_(words), access_(access) {}
    UserWordFiles(const UserWordFiles&) = delete;
    UserWordFiles& operator=(const UserWordFiles&) = delete;

    WordFilesReloaded reload();
    // Appends a newly learned pick's line to learned.tsv. False when it could
    // not be written: the pick then lives in memory only.
    bool save_learned_line(std::string_view line);

  private:
    struct Watched {
        std::mutex mutex;
        FileStamp stamp;
    };
    WordFileReload reload(UserWordFile file, Watched& watched);

    WordStore& words_;
    UserWordFileAccess& access_;
    Watched learned_;
    Watched my_words_;
};

}  // namespace vantoli
