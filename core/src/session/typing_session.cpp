// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/typing_session.h"

#include "engine/virtual_keys.h"
#include "suggest/learned_picks.h"
#include "suggest/spelling_key.h"
#include "suggest/word_store.h"
#include "text/utf8.h"

namespace vantoli {
namespace {

// The most of the text before the caret that is kept: more than the longest word.
constexpr std::size_t kBeforeBytes = 256;
// Stands for text that is there but not known (U+FFFC, as documents mark an
// object): what the session commits after it forgot follows it, and the
// word before is read from what was committed alone.
constexpr std::string_view kUnknownText = "\uFFFC";

}  // namespace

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

void TypingSession::set_nepali_on(bool on) {
    nepali_on_ = on;
    if (!on)
        forget_text_before();
}

void TypingSession::set_private_field(bool is_private) {
    private_field_ = is_private;
    if (is_private)
        forget_text_before();
}

TypingStep TypingSession::key(KeyPress press) {
    if (!composing())
        engine_.set_text_before(before_);
    TypingStep step = learned(engine_.handle_key(key_input(press)));
    note_before(press, step.outcome);
    return step;
}

void TypingSession::set_text_before(std::string_view text) {
    before_.reset();
    append_before(text);
}

void TypingSession::append_before(std::string_view text) {
    std::string& kept = before_ ? *before_ : before_.emplace(kUnknownText);
    kept += text;
    if (kept.size() <= kBeforeBytes)
        return;
    std::size_t cut = kept.size() - kBeforeBytes;
    while (cut < kept.size() && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80)
        ++cut;
    kept.replace(0, cut, kUnknownText);
}

// Text the session commits is before the caret. A key that reaches the
// program (Enter, Backspace, an arrow, a shortcut) changes the text or moves
// the caret in ways the session cannot follow; Enter starts a new line. Shift
// or Ctrl pressed alone (before a capital letter, say) does neither.
void TypingSession::note_before(KeyPress press, const EngineOutcome& outcome) {
    if (outcome.kind == EngineOutcome::Kind::Commit)
        append_before(outcome.text);
    if (vk::is_modifier(press.virtual_key))
        return;
    const bool reaches_program = outcome.kind == EngineOutcome::Kind::PassThrough ||
                                 (outcome.kind == EngineOutcome::Kind::Commit && !outcome.eaten);
    if (!reaches_program)
        return;
    if (press.virtual_key == vk::kReturn && (press.modifiers & kModCtrlOrAlt) == 0)
        set_text_before("\n");
    else
        forget_text_before();
}

bool TypingSession::wants_key(KeyPress press) const {
    return engine_.wants_key(key_input(press));
}

TypingStep TypingSession::choose(std::size_t index) {
    if (index >= engine_.candidates().size())
        return {};
    TypingStep step = learned(EngineOutcome::commit(engine_.choose(index), true));
    append_before(step.outcome.text);
    return step;
}

TypingStep TypingSession::commit_pending() {
    if (!composing())
        return {};
    TypingStep step = learned(EngineOutcome::commit(engine_.take_commit(), true));
    append_before(step.outcome.text);
    return step;
}

LanguageSwitch TypingSession::switch_language() {
    LanguageSwitch done{commit_pending(), !nepali_on_};
    set_nepali_on(done.nepali_on);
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
