// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/before_table.h"
#include "suggest/builtin_index.h"
#include "suggest/layered_index.h"
#include "suggest/learned_picks.h"
#include "suggest/rank_suggestions.h"
#include "suggest/reorder_by_before.h"
#include "suggest/word_index.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantoli {

// The word sources that engines draw on: the built-in index (or a downloaded
// starter list in front of the built-in word list), the user's words and the
// learned picks. One owner (the text service's module, the tool's main, a
// test) keeps it and hands it to its engines; every engine of the owner
// shares it, from any thread. Lock order: learned picks before the user index.
class WordStore {
  public:
    explicit WordStore(BuiltinWords builtin = embedded_builtin_words());
    // An index of the caller's own in place of the built-in data, and the
    // table of the words that follow words (the built-in one unless given;
    // the caller keeps a table it gives alive).
    explicit WordStore(WordIndex own, BeforeTables before = embedded_before_tables());
    WordStore(const WordStore&) = delete;
    WordStore& operator=(const WordStore&) = delete;

    // Puts a downloaded starter list in effect instead of the built-in one, when
    // its version is newer than the built-in data and the text passes the
    // checks. Can succeed once; gives true when this call put the list in
    // effect. A list accepted after the first search is used by no search.
    bool accept_downloaded_starter_list(std::optional<std::uint32_t> words_version,
                                        std::optional<std::string_view> file_text);
    // The starter text in effect (the built-in one unless a downloaded one was accepted).
    std::string_view starter_text_in_effect();

    // The built-in index in effect, settled on its first use.
    const LayeredIndex& builtin();

    void replace_learned_picks(LearnedPicks picks);
    void replace_user_index(WordIndex index);
    // Sets the word learned for a loose key; false when it is not a learnable
    // pick (see learnable_pick) or the key already maps to exactly this word.
    bool learn(const std::string& key, const std::string& word);

    // Whether the lists offer stem + ending forms that no index holds (on
    // unless a tool turns it off to show the lists without them).
    void set_word_forms(bool on) { word_forms_ = on; }
    // The contexts that `text_before`, the text before a word, gives it.
    BeforeContext before_context(std::string_view text_before) const;
    // How far the word before moves words; for the measuring tools, set
    // before the store is first used.
    void set_before_rule(BeforeRule rule) { before_rule_ = rule; }

    // The ranked list for a plain word (see rank_suggestions), searched in the
    // built-in index and then the user's words, with the learned word for the
    // typed letters when `use_learned`, its near words reordered by the word
    // before (see reorder_by_before). `walks`, if given, is the caller's own
    // record of its searches of the built-in index.
    std::vector<RankedEntry> rank(std::string_view letters, std::size_t dots, std::string as_typed,
                                  unsigned suggestion_count, bool use_learned,
                                  BeforeContext before = {}, WalkCache* walks = nullptr);

  private:
    BuiltinWords builtin_words_;
    WordIndex own_;
    std::atomic<bool> word_forms_ = true;
    BeforeTables before_ = embedded_before_tables();
    BeforeRule before_rule_;

    std::mutex starter_mutex_;
    std::optional<std::string> downloaded_;  // never changes once set
    std::once_flag settled_;
    WordIndex downloaded_index_;
    LayeredIndex builtin_;

    std::mutex learned_mutex_;
    LearnedPicks learned_;
    std::mutex user_mutex_;
    WordIndex user_words_;
    LayeredIndex user_;
};

}  // namespace vantoli
