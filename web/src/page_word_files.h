// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/user_word_files.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vantoli::web {

// The page's word files live in the browser's storage, which the page's
// script reads and writes. The script hands each file's text over when it
// has read it; a file is known by how many texts the page has been handed
// for it, and a learned line is appended by the script's own append.
class PageWordFiles final : public UserWordFileAccess {
  public:
    // Appends one line to the stored learned.tsv; false when the storage refused it.
    using Append = std::function<bool(std::string_view line)>;
    explicit PageWordFiles(Append append_learned) : append_learned_(std::move(append_learned)) {}

    // The file's text as the script has just read it from storage.
    void stored_text(UserWordFile file, std::string text);

    std::optional<FileStamp> look(UserWordFile file) override;
    std::optional<std::string> read(UserWordFile file) override;
    bool append_line(UserWordFile file, std::string_view line) override;

  private:
    struct Held {
        std::string text;
        std::int64_t revision = 0;
    };
    Held& held(UserWordFile file) { return file == UserWordFile::Learned ? learned_ : my_words_; }

    Append append_learned_;
    Held learned_;
    Held my_words_;
};

}  // namespace vantoli::web
