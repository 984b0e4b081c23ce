// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/user_word_files.h"

#include "suggest/learned_picks.h"
#include "suggest/word_index.h"
#include "suggest/word_sources.h"
#include "suggest/word_store.h"
#include "text/utf8.h"

namespace vantoli {

WordFilesReloaded UserWordFiles::reload() {
    WordFilesReloaded done;
    done.learned = reload(UserWordFile::Learned, learned_);
    done.my_words = reload(UserWordFile::MyWords, my_words_);
    return done;
}

WordFileReload UserWordFiles::reload(UserWordFile file, Watched& watched) {
    const std::lock_guard lock(watched.mutex);
    const std::optional<FileStamp> seen = access_.look(file);
    if (!seen || *seen == watched.stamp)
        return WordFileReload::Unchanged;
    // A missing file, one that cannot be read and one that is not UTF-8 all
    // give no words.
    std::optional<std::string> bytes = access_.read(file);
    const bool unreadable = !bytes && seen->state == FileStamp::State::Present;
    std::string text = bytes && is_valid_utf8(*bytes) ? std::move(*bytes) : std::string();
    if (file == UserWordFile::Learned)
        words_.replace_learned_picks(load_learned_picks(text));
    else
        words_.replace_user_index(build_word_index(load_my_words_records(text)));
    watched.stamp = *seen;
    return unreadable ? WordFileReload::Unreadable : WordFileReload::Loaded;
}

bool UserWordFiles::save_learned_line(std::string_view line) {
    if (!access_.append_line(UserWordFile::Learned, line))
        return false;
    const std::lock_guard lock(learned_.mutex);
    // Stamped only once read: before the first read the whole file is still to come.
    if (learned_.stamp.looked()) {
        if (const std::optional<FileStamp> seen = access_.look(UserWordFile::Learned))
            learned_.stamp = *seen;
    }
    return true;
}

}  // namespace vantoli
