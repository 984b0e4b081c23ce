// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page_word_files.h"

#include "session/typing_session.h"
#include "session/user_word_files.h"
#include "suggest/word_store.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>

namespace vantoli::web {

// The page's typing, assembled once for its one text area: the word store,
// the word files in the browser's storage that feed it, and the typing
// session over them. The page has one thread.
class PageSession {
  public:
    explicit PageSession(PageWordFiles::Append append_learned);
    PageSession(const PageSession&) = delete;
    PageSession& operator=(const PageSession&) = delete;

    TypingSession& typing() { return typing_; }
    const TypingSession& typing() const { return typing_; }

    // The stored learned.tsv or my-words.txt as the script read it (at the
    // start, after an import or Forget, or when another tab changed it).
    void load(UserWordFile file, std::string text);
    // Stores the step's learned line, if it has one: none when it has none,
    // else whether the storage took it.
    std::optional<bool> store_learned(const TypingStep& step);
    // Distinct keys of the stored learned.tsv, as the settings programs count them.
    std::size_t learned_count() const { return stored_learned_keys_.size(); }

  private:
    WordStore words_;
    PageWordFiles access_;
    UserWordFiles files_{words_, access_};
    TypingSession typing_{words_};
    std::set<std::string> stored_learned_keys_;
};

}  // namespace vantoli::web
