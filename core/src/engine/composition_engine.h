// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/candidate.h"
#include "engine/key_input.h"
#include "suggest/before_table.h"
#include "suggest/walk_cache.h"
#include "typing/typing_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantoli {

class WordStore;

// The per-thread state between the keyboard and the document: the keys of the
// word being typed, its candidates, and what each key press does. A plain
// value: a copy can try a key without touching the original. Its suggestions
// come from the word store it was given, which its owner keeps alive and
// shares; an engine given none suggests nothing but the as-typed text.
class CompositionEngine {
  public:
    CompositionEngine() = default;
    explicit CompositionEngine(WordStore& words) : words_(&words) {}

    struct PendingPick {
        std::string typed;  // the keys without their trailing dots
        std::string word;   // the committed text without trailing dandas
        bool operator==(const PendingPick&) const = default;
    };

    void apply_settings(const TypingSettings& settings);
    EngineOutcome handle_key(const KeyInput& key);
    // Whether handle_key would use the key (any outcome but PassThrough),
    // answered without changing anything and without searching for words.
    bool wants_key(const KeyInput& key) const;
    std::string take_commit();
    std::string choose(std::size_t index);
    void clear();
    std::string display_text() const;
    std::string as_typed_text() const;
    void recompute();
    // The text before the word (none when it is not known): the word before
    // reorders the near candidates. The list is made again when a word is typed.
    void set_text_before(std::optional<std::string_view> text);
    BeforeContext before() const { return before_; }

    const std::string& keys() const { return keys_; }
    const std::vector<Candidate>& candidates() const { return candidates_; }
    std::size_t selected() const { return selected_; }
    std::size_t default_index() const { return default_index_; }
    const std::optional<PendingPick>& pending_pick() const { return pending_pick_; }
    std::optional<PendingPick> take_pending_pick() { return std::exchange(pending_pick_, {}); }

    RomanScheme scheme() const { return scheme_; }
    bool preeti() const { return preeti_; }
    bool suggestions() const { return suggestions_; }
    bool space_as_typed() const { return space_as_typed_; }
    bool learn() const { return learn_; }
    unsigned suggestion_count() const { return suggestion_count_; }

    WordStore* word_store() const { return words_; }

    // The keys are a plain word: Romanized, and without their trailing dots
    // non-empty and made only of ASCII letters.
    bool is_plain_word() const;

  private:
    void build_candidates();

    EngineOutcome candidate_key(const KeyInput& key, bool& handled);
    EngineOutcome by_key(const KeyInput& key, std::optional<char32_t> c);
    EngineOutcome end_of_word();
    bool is_word_key(char32_t c) const;
    std::string commit_prefix();

    WordStore* words_ = nullptr;
    // The last searches of the word in progress, for the next key's search.
    WalkCache walks_;
    std::string keys_;
    std::vector<Candidate> candidates_;
    std::optional<PendingPick> pending_pick_;
    BeforeContext before_;
    unsigned suggestion_count_ = TypingSettings{}.suggestion_count;
    std::size_t selected_ = 0;
    std::size_t default_index_ = 0;
    RomanScheme scheme_ = TypingSettings{}.scheme;
    bool preeti_ = false;
    bool suggestions_ = TypingSettings{}.suggestions;
    bool space_as_typed_ = TypingSettings{}.space_as_typed;
    bool learn_ = TypingSettings{}.learn;
};

// `keys` without every "." at its end.
std::string_view without_trailing_dots(std::string_view keys);

}  // namespace vantoli
