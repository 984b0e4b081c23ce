// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_word_files.h"

namespace vantoli::web {

void PageWordFiles::stored_text(UserWordFile file, std::string text) {
    Held& h = held(file);
    h.text = std::move(text);
    ++h.revision;
}

// The storage gives an empty text for a file it does not hold, so every file is present.
std::optional<FileStamp> PageWordFiles::look(UserWordFile file) {
    return FileStamp::present(FileMark{.time = held(file).revision});
}

std::optional<std::string> PageWordFiles::read(UserWordFile file) {
    return held(file).text;
}

bool PageWordFiles::append_line(UserWordFile file, std::string_view line) {
    if (file != UserWordFile::Learned || !append_learned_ || !append_learned_(line))
        return false;
    Held& h = held(file);
    h.text += line;
    ++h.revision;
    return true;
}

}  // namespace vantoli::web
