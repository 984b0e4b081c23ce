// SPDX-License-Identifier: GPL-3.0-or-later
#include "context_session.h"

#include "candidate_list.h"
#include "guarded.h"
#include "key_map.h"

#include <fcitx-utils/capabilityflags.h>
#include <fcitx-utils/keysym.h>
#include <fcitx-utils/utf8.h>
#include <fcitx/inputpanel.h>
#include <fcitx/surroundingtext.h>
#include <fcitx/text.h>

#include <algorithm>
#include <ctime>
#include <string_view>

namespace vantoli::fcitx5 {
namespace {

// key() passes Fcitx's state bits on to dispatch_key() unconverted, which is right only while both
// sets of masks have equal values; a difference stops the build.
static_assert(linuxbase::kShiftMask == static_cast<std::uint32_t>(fcitx::KeyState::Shift) &&
              linuxbase::kLockMask == static_cast<std::uint32_t>(fcitx::KeyState::CapsLock) &&
              linuxbase::kControlMask == static_cast<std::uint32_t>(fcitx::KeyState::Ctrl) &&
              linuxbase::kAltMask == static_cast<std::uint32_t>(fcitx::KeyState::Alt) &&
              linuxbase::kSuperMask == static_cast<std::uint32_t>(fcitx::KeyState::Super2) &&
              linuxbase::kHyperMask == static_cast<std::uint32_t>(fcitx::KeyState::Hyper2) &&
              linuxbase::kMetaMask == static_cast<std::uint32_t>(fcitx::KeyState::Meta));

// As long as the Windows hint stays after a switch.
constexpr std::uint64_t kHintMicroseconds = 1'200'000;

// Password, PIN and e-mail fields, and fields marked private, type English,
// as the Windows field checks do for their input scopes.
bool is_private_field(const fcitx::InputContext& context) {
    const fcitx::CapabilityFlags flags = context.capabilityFlags();
    return flags.test(fcitx::CapabilityFlag::Password) ||
           flags.test(fcitx::CapabilityFlag::Sensitive) || flags.test(fcitx::CapabilityFlag::Email);
}

}  // namespace

ContextSession::ContextSession(fcitx::InputContext& context, AddonServices& services,
                               fcitx::EventLoop& loop)
    : context_(context), services_(services), loop_(loop), session_(services.words) {
    session_.apply_settings(services_.stored_settings());
}

// The text remembered from before may belong to another place, so it goes first. Settings are
// applied only when they differ from those in use, since use_settings() ends the word being typed.
void ContextSession::focus_in() {
    session_.forget_text_before();
    services_.files.reload();
    const TypingSettings stored = services_.stored_settings();
    if (stored != session_.settings())
        use_settings(stored);
    follow_field();
}

// A word typed under one rule ends before the other applies.
void ContextSession::follow_field() {
    const bool now_private = is_private_field(context_);
    if (now_private != session_.private_field())
        commit_word();
    session_.set_private_field(now_private);
}

// The word in progress was composed under the old settings, so it is committed before they change.
void ContextSession::use_settings(const TypingSettings& typing) {
    commit_word();
    session_.apply_settings(typing);
}

bool ContextSession::key(std::uint32_t keysym, std::uint32_t states) {
    return linuxbase::dispatch_key(session_, *this, keysym, states);
}

// The program's text before the caret, where it gives its surrounding text
// (a selection is replaced by what is typed, so the text before it counts).
void ContextSession::read_text_before() {
    if (!context_.capabilityFlags().test(fcitx::CapabilityFlag::SurroundingText))
        return;
    const fcitx::SurroundingText& around = context_.surroundingText();
    if (!around.isValid())
        return;
    const std::string& text = around.text();
    // Counts characters and refuses malformed UTF-8, so the walk over the bytes below cannot run
    // past the end.
    const std::size_t characters = fcitx::utf8::lengthValidated(text);
    if (characters == fcitx::utf8::INVALID_LENGTH)
        return;
    // Cursor and anchor count characters, and the smaller is the start of a selection whichever
    // way it was made. The cap keeps a position beyond the text inside it: cursor 9 and anchor 7
    // in a text of 5 characters give 5.
    const std::size_t end =
        std::min<std::size_t>(std::min(around.cursor(), around.anchor()), characters);
    // Turns characters into bytes for the substring: four Devanagari letters of three bytes each
    // make 12.
    const int bytes = fcitx::utf8::ncharByteLength(text.begin(), end);
    session_.set_text_before(std::string_view(text).substr(0, static_cast<std::size_t>(bytes)));
}

void ContextSession::forget_text_before() {
    session_.forget_text_before();
}

// Does nothing when no word is being composed, so callers need not check first.
void ContextSession::commit_word() {
    if (session_.composing())
        finish(session_.commit_pending());
}

void ContextSession::switch_language(bool hint) {
    const LanguageSwitch change = session_.switch_language();
    // Ends the word before the hint is shown: finish() resets the panel and would wipe the hint.
    if (change.ended.outcome.kind == EngineOutcome::Kind::Commit)
        finish(change.ended);
    if (hint)
        show_hint(change.nepali_on);
    context_.updateUserInterface(fcitx::UserInterfaceComponent::StatusArea);
}

// Reached from a click on an entry, through the callback that show_word() puts in the list. An
// outcome other than Commit leaves the panel as it is.
void ContextSession::choose(std::size_t index) {
    const TypingStep step = session_.choose(index);
    if (step.outcome.kind == EngineOutcome::Kind::Commit)
        finish(step);
}

// Builds the panel anew each time: the reset drops the previous list, preedit and hint, so nothing
// stale stays when the new word has fewer than two candidates.
void ContextSession::show_word(const std::string& text) {
    fcitx::InputPanel& panel = context_.inputPanel();
    panel.reset();
    // Without this, a hint timer still running would have hide_hint() blank the upper line, which
    // may now hold the typed keys.
    hint_shown_ = false;
    fcitx::Text word(text, fcitx::TextFormatFlag::Underline);
    // The cursor counts bytes, not characters, so size() puts it after the last letter.
    word.setCursor(static_cast<int>(text.size()));
    // A program that can draw the preedit gets it in its own text; for the others the panel shows
    // it.
    if (context_.capabilityFlags().test(fcitx::CapabilityFlag::Preedit))
        panel.setClientPreedit(word);
    else
        panel.setPreedit(word);
    const CompositionEngine& engine = session_.engine();
    if (engine.candidates().size() >= 2) {
        panel.setAuxUp(fcitx::Text(engine.keys()));
        // The callback holds `this`, so the session must outlive any list that can still be
        // clicked.
        panel.setCandidateList(make_candidate_list(engine.candidates(), engine.selected(),
                                                   [this](std::size_t index) { choose(index); }));
    }
    context_.updatePreedit();
    context_.updateUserInterface(fcitx::UserInterfaceComponent::InputPanel);
}

// Ends the composition with the step's text and saves the pick it may have made.
void ContextSession::finish(const TypingStep& step) {
    // The panel and the preedit are cleared before the commit, so the finished text does not
    // arrive while the same word still shows as preedit.
    context_.inputPanel().reset();
    hint_shown_ = false;
    context_.updatePreedit();
    context_.updateUserInterface(fcitx::UserInterfaceComponent::InputPanel);
    // An empty text is not sent, but a learned line in the step is still saved.
    if (!step.outcome.text.empty())
        context_.commitString(step.outcome.text);
    save_learned(step);
}

void ContextSession::save_learned(const TypingStep& step) {
    if (step.learned_line)
        services_.files.save_learned_line(*step.learned_line);
}

// Sets only the upper line of the panel and leaves the rest. The timer takes an absolute time, so
// 1.2 seconds are added to the present reading of the monotonic clock.
void ContextSession::show_hint(bool nepali_on) {
    context_.inputPanel().setAuxUp(fcitx::Text(nepali_on ? "नेपाली" : "English"));
    hint_shown_ = true;
    context_.updateUserInterface(fcitx::UserInterfaceComponent::InputPanel);
    // A new switch restarts the time; the old timer goes with its pointer.
    hint_timer_ =
        loop_.addTimeEvent(CLOCK_MONOTONIC, fcitx::now(CLOCK_MONOTONIC) + kHintMicroseconds, 0,
                           [this](fcitx::EventSourceTime*, std::uint64_t) {
                               guarded([this] { hide_hint(); });
                               return true;
                           });
}

// Typing since the switch has replaced the hint with the word.
void ContextSession::hide_hint() {
    if (!hint_shown_)
        return;
    // Cleared along with the line, so a further call returns at once.
    hint_shown_ = false;
    context_.inputPanel().setAuxUp(fcitx::Text());
    context_.updateUserInterface(fcitx::UserInterfaceComponent::InputPanel);
}

}  // namespace vantoli::fcitx5
