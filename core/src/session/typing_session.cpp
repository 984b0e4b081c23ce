// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/typing_session.h"

#include "suggest/learned_picks.h"
#include "suggest/spelling_key.h"
#include "suggest/word_store.h"
#include "text/utf8.h"

namespace vantoli {

void TypingSession::apply_settings(const TypingSettings& settings) {
    settings_ = settings;
    engine_.apply_settings(settings);
}

// A pick is learned under the loose key of what was typed, so that other
// spellings of the same sounds find it too.
TypingStep TypingSession::learned(EngineOutcome outcome) {
    TypingStep step{std::move(outcome), std::nullopt};
    if (step.outcome.kind != EngineOutcome::Kind::Commit)
        return step;
    const std::optional<CompositionEngine::PendingPick> pick = engine_.take_pending_pick();
    WordStore* words = engine_.word_store();
    if (!pick || words == nullptr)
        return step;
    const std::string key = spelling_key(pick->typed, KeyKind::Loose);
    if (words->learn(key, pick->word))
        step.learned_line = learned_pick_line(key, pick->word);
    return step;
}

TypingStep TypingSession::key(KeyPress press) {
    return learned(engine_.handle_key(key_input(press)));
}

bool TypingSession::wants_key(KeyPress press) const {
    return engine_.wants_key(key_input(press));
}

TypingStep TypingSession::choose(std::size_t index) {
    if (index >= engine_.candidates().size())
        return {};
    return learned(EngineOutcome::commit(engine_.choose(index), true));
}

TypingStep TypingSession::commit_pending() {
    if (!composing())
        return {};
    return learned(EngineOutcome::commit(engine_.take_commit(), true));
}

LanguageSwitch TypingSession::switch_language() {
    LanguageSwitch done{commit_pending(), !nepali_on_};
    nepali_on_ = done.nepali_on;
    return done;
}

std::string TypingSession::convert_word(std::string_view word) const {
    WordStore* words = engine_.word_store();
    CompositionEngine fresh = words != nullptr ? CompositionEngine(*words) : CompositionEngine();
    fresh.apply_settings(settings_);
    std::string out;
    for (const char32_t c : decode_utf8(word)) {
        const std::optional<UsKey> us = us_key_for(c);
        if (!us) {
            out += fresh.take_commit();
            append_utf8(out, c);
            continue;
        }
        const EngineOutcome outcome = fresh.handle_key(
            KeyInput{settings_.mode, us->virtual_key, us->shift ? kModShift : 0u, true});
        if (outcome.kind == EngineOutcome::Kind::Commit)
            out += outcome.text;
    }
    out += fresh.take_commit();
    return out;
}

}  // namespace vantoli
