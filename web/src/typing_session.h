#pragma once

#include "engine/composition_engine.h"
#include "suggest/word_store.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vantoli::web {

// What the page does after a key, a click on a candidate or a forced commit.
struct TypingStep {
    EngineOutcome outcome;
    // The line that learned.tsv gets for a new pick; the page appends it.
    std::optional<std::string> learned_line;
};

// The page's typing: one engine and the word store it draws on, both owned
// here for the page's lifetime (the page has one text area and one thread).
class TypingSession {
  public:
    TypingSession();

    void apply_settings(const TypingSettings& settings);
    // Gives the number of distinct keys the text holds, as the settings programs count them.
    std::size_t load_learned(std::string_view learned_tsv);
    // The same count once the page has stored `lines` after the text it loaded.
    std::size_t learned_lines_stored(std::string_view lines);
    void load_my_words(std::string_view my_words_txt);

    // A key, typed in the mode of the settings in effect.
    TypingStep key(std::uint16_t virtual_key, std::uint32_t modifiers, bool nepali_on);
    // Whether the key would do anything, without changing anything.
    bool wants_key(std::uint16_t virtual_key, std::uint32_t modifiers, bool nepali_on) const;
    // Commits candidate `index` of the shown list (a click on it).
    TypingStep choose(std::size_t index);
    // Commits the word being typed as it is shown (a click elsewhere, leaving
    // the text area, Ctrl+G).
    TypingStep commit_pending();
    // Forgets the word being typed; its text stays where it is.
    void drop_pending();

    // What Space would make of `word` typed into a fresh engine: for typing
    // on a phone, whose keyboard sends whole words instead of keys. Letters
    // without a key are kept as they are.
    std::string convert_word(std::string_view word);

    const CompositionEngine& engine() const { return engine_; }

  private:
    TypingStep learned(EngineOutcome outcome);
    KeyInput key_input(std::uint16_t virtual_key, std::uint32_t modifiers, bool nepali_on) const {
        return KeyInput{settings_.mode, virtual_key, modifiers, nepali_on};
    }

    std::unique_ptr<WordStore> words_;
    CompositionEngine engine_;
    TypingSettings settings_;
    std::set<std::string> stored_learned_keys_;
};

}  // namespace vantoli::web
