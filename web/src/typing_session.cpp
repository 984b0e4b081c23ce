/*
 * Ties the page's typing to one engine and its word store. Keys, clicks and forced commits go
 * through the engine, and their outcomes pass through learned, which adds the line to store when a
 * word was committed. Loading swaps a part of the store and then has the engine recompute, while
 * the settings are kept here as well because building a key and converting a whole word both need
 * them.
 */
#include "typing_session.h"

#include "engine/record_pick.h"
#include "suggest/learned_picks.h"
#include "suggest/word_counts.h"
#include "suggest/word_index.h"
#include "suggest/word_sources.h"
#include "text/utf8.h"

namespace vantoli::web {

// The engine holds on to the store, so words_ is declared before engine_: it is built first and
// destroyed last.
TypingSession::TypingSession() : words_(std::make_unique<WordStore>()), engine_(*words_) {}

void TypingSession::apply_settings(const TypingSettings& settings) {
    settings_ = settings;
    engine_.apply_settings(settings);
}

std::size_t TypingSession::load_learned(std::string_view learned_tsv) {
    words_->replace_learned_picks(load_learned_picks(learned_tsv));
    engine_.recompute();
    stored_learned_keys_ = learned_keys(learned_tsv);
    return stored_learned_keys_.size();
}

std::size_t TypingSession::learned_lines_stored(std::string_view lines) {
    // The set merges by key, so a known one adds nothing: three stored keys and lines with one
    // known and one new key give 4.
    stored_learned_keys_.merge(learned_keys(lines));
    return stored_learned_keys_.size();
}

void TypingSession::load_my_words(std::string_view my_words_txt) {
    words_->replace_user_index(build_word_index(load_my_words_records(my_words_txt)));
    engine_.recompute();
}

TypingStep TypingSession::learned(EngineOutcome outcome) {
    TypingStep step{std::move(outcome), std::nullopt};
    // Recording comes after the engine has committed, and an outcome of another kind leaves
    // learned_line empty.
    if (step.outcome.kind == EngineOutcome::Kind::Commit)
        step.learned_line = record_pick(engine_);
    return step;
}

TypingStep TypingSession::key(std::uint16_t virtual_key, std::uint32_t modifiers, bool nepali_on) {
    return learned(engine_.handle_key(key_input(virtual_key, modifiers, nepali_on)));
}

bool TypingSession::wants_key(std::uint16_t virtual_key, std::uint32_t modifiers,
                              bool nepali_on) const {
    return engine_.wants_key(key_input(virtual_key, modifiers, nepali_on));
}

TypingStep TypingSession::choose(std::size_t index) {
    if (index >= engine_.candidates().size())
        return {};
    return learned(EngineOutcome::commit(engine_.choose(index), true));
}

TypingStep TypingSession::commit_pending() {
    if (engine_.keys().empty())
        return {};
    return learned(EngineOutcome::commit(engine_.take_commit(), true));
}

void TypingSession::drop_pending() {
    engine_.clear();
}

std::string TypingSession::convert_word(std::string_view word) {
    // A separate engine leaves the word being typed alone, and its commits bypass learned, so
    // nothing is recorded.
    CompositionEngine fresh(*words_);
    fresh.apply_settings(settings_);
    std::string out;
    for (const char32_t c : decode_utf8(word)) {
        const std::optional<UsKey> us = us_key_for(c);
        if (!us) {
            // The letters so far are committed before the keyless character is added, which keeps
            // the order of the text.
            out += fresh.take_commit();
            append_utf8(out, c);
            continue;
        }
        const EngineOutcome outcome =
            fresh.handle_key(key_input(us->virtual_key, us->shift ? kModShift : 0u, true));
        // A key can commit in the middle of the input; what is still pending after the last one is
        // taken below.
        if (outcome.kind == EngineOutcome::Kind::Commit)
            out += outcome.text;
    }
    out += fresh.take_commit();
    return out;
}

}  // namespace vantoli::web
