// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_session.h"

#include "suggest/word_counts.h"

namespace vantoli::web {

// Passes stored word texts to the file layer and keeps a set of learned keys beside them, updated
// on load and after each successful append.
PageSession::PageSession(PageWordFiles::Append append_learned)
    : access_(std::move(append_learned)) {}

void PageSession::load(UserWordFile file, std::string text) {
    // The keys are taken before the text is moved away below.
    if (file == UserWordFile::Learned)
        stored_learned_keys_ = learned_keys(text);
    access_.stored_text(file, std::move(text));
    files_.reload();
    typing_.words_changed();
}

std::optional<bool> PageSession::store_learned(const TypingStep& step) {
    if (!step.learned_line)
        return std::nullopt;
    if (!files_.save_learned_line(*step.learned_line))
        return false;
    // Merging into a set leaves the count unchanged for a key already stored.
    stored_learned_keys_.merge(learned_keys(*step.learned_line));
    return true;
}

}  // namespace vantoli::web
