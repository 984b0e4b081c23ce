// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/composition_engine.h"
#include "typing/typing_settings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantoli {

class WordStore;

// What a front end does after a key, a choice or a commit: show or insert the
// engine's outcome, and append the learned line to learned.tsv when there is one.
struct TypingStep {
    EngineOutcome outcome;
    // The line learned.tsv gets for a pick the session has just learned.
    std::optional<std::string> learned_line;
};

// What Ctrl+G did: the word that was being typed ended (its step), and the
// state the user now types in.
struct LanguageSwitch {
    TypingStep ended;
    bool nepali_on = true;
};

// One field's typing, as every front end drives it: the composition engine,
// the one copy of the typing settings in effect, Nepali on or off, and whether
// the field is private (which types English). The word store it draws on is
// handed in and outlives it. A front end translates its platform's keys into
// virtual keys and modifiers, shows what the steps say, and appends the
// learned lines; everything else is decided here.
class TypingSession {
  public:
    TypingSession() = default;
    explicit TypingSession(WordStore& words) : engine_(words) {}

    // Takes new settings; the word being typed is shown again under them.
    void apply_settings(const TypingSettings& settings);
    const TypingSettings& settings() const { return settings_; }

    // The user's choice between Nepali and English.
    // What is typed in English is not followed: the text before is forgotten.
    bool nepali_on() const { return nepali_on_; }
    void set_nepali_on(bool on);
    // A password, PIN or other private field types English whatever the choice.
    bool private_field() const { return private_field_; }
    void set_private_field(bool is_private);
    // Whether keys type Nepali now.
    bool types_nepali() const { return nepali_on_ && !private_field_; }

    TypingStep key(KeyPress press);
    // Whether key() would use the key, answered without changing anything
    // and without searching for words.
    bool wants_key(KeyPress press) const;
    // Commits candidate `index` of the list shown (a click on it); nothing
    // when there is no such candidate.
    TypingStep choose(std::size_t index);
    // Commits the word being typed as it is shown (a click elsewhere, the
    // field left); nothing when no word is being typed.
    TypingStep commit_pending();
    // Ctrl+G: ends the word as it is shown and switches between Nepali and English.
    LanguageSwitch switch_language();
    // Forgets the word being typed; its text stays where the front end put it.
    void drop_pending() { engine_.clear(); }
    // The word store's words changed: the list of the word being typed is made again.
    void words_changed() { engine_.recompute(); }

    // The text before the caret, read from the document by a front end that
    // can (before the key that starts a word): the word before reorders the
    // near candidates. Without it the session goes by what it committed itself
    // in this field since it last forgot. Kept in memory only, never stored.
    void set_text_before(std::string_view text);
    // The caret moved, the user clicked or the focus changed: what was
    // committed before is no longer known to be before the next word.
    void forget_text_before() { before_.reset(); }
    // A key the front end let reach the program without key().
    void key_passed(KeyPress press) { note_before(press, EngineOutcome::pass_through()); }

    // What Space would make of `word` typed into a fresh engine with these
    // settings: for keyboards that send whole words instead of keys. Letters
    // without a key are kept as they are.
    std::string convert_word(std::string_view word) const;

    bool composing() const { return !engine_.keys().empty(); }
    const CompositionEngine& engine() const { return engine_; }

  private:
    KeyInput key_input(KeyPress press) const {
        return KeyInput{settings_.mode, press.virtual_key, press.modifiers, types_nepali()};
    }
    // Gives the outcome with the line of the pick it made, when it made one.
    TypingStep learned(EngineOutcome outcome);
    // Follows what a key did to the text before the caret.
    void note_before(KeyPress press, const EngineOutcome& outcome);
    void append_before(std::string_view text);

    CompositionEngine engine_;
    TypingSettings settings_;
    bool nepali_on_ = true;
    bool private_field_ = false;
    // The end of the text before the caret, as far as it is known.
    std::optional<std::string> before_;
};

}  // namespace vantoli
