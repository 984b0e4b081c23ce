// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine_session.h"

#include "key_map.h"
#include "typing_store.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

namespace vantoli::ibus {
namespace {

static_assert(linuxbase::kShiftMask == IBUS_SHIFT_MASK && linuxbase::kLockMask == IBUS_LOCK_MASK &&
              linuxbase::kControlMask == IBUS_CONTROL_MASK &&
              linuxbase::kAltMask == IBUS_MOD1_MASK && linuxbase::kSuperMask == IBUS_SUPER_MASK &&
              linuxbase::kHyperMask == IBUS_HYPER_MASK && linuxbase::kMetaMask == IBUS_META_MASK);

// As long as the Windows hint stays after a switch.
constexpr guint kHintMilliseconds = 1200;

// For GLib's callbacks: a failure is reported and swallowed, so that the
// program the user types in keeps its input method.
template <typename Action>
void caught(Action action) noexcept {
    try {
        action();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ibus-engine-vantoli: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "ibus-engine-vantoli: unknown failure\n");
    }
}

}  // namespace

bool is_private_field(unsigned purpose, unsigned hints) {
    // A purpose is a single value and is compared whole; hints are bit flags, so the private bit
    // is tested by mask.
    return purpose == IBUS_INPUT_PURPOSE_PASSWORD || purpose == IBUS_INPUT_PURPOSE_PIN ||
           purpose == IBUS_INPUT_PURPOSE_EMAIL || (hints & IBUS_INPUT_HINT_PRIVATE) != 0;
}

EngineSession::EngineSession(IBusEngine* engine, EngineServices& services)
    : engine_(engine),
      services_(services),
      session_(services.words),
      settings_(linuxbase::open_typing_settings()),
      view_(engine) {
    if (settings_) {
        // One signal for each save (which writes every key), not one per key.
        settings_handler_ = g_signal_connect(settings_.get(), "change-event",
                                             G_CALLBACK(&EngineSession::on_settings_changed), this);
    }
    use_settings(linuxbase::load_typing_settings(settings_.get()));
}

EngineSession::~EngineSession() {
    end_hint();
    cancel_list_update();
    if (settings_handler_ != 0)
        g_signal_handler_disconnect(settings_.get(), settings_handler_);
}

gboolean EngineSession::on_settings_changed(GSettings*, gpointer, gint, gpointer self) {
    auto* session = static_cast<EngineSession*>(self);
    caught([&] {
        if (session->read_settings())
            session->redraw();
    });
    // The per-key "changed" signals still follow.
    return FALSE;
}

bool EngineSession::read_settings() {
    const TypingSettings stored = linuxbase::load_typing_settings(settings_.get());
    if (stored == session_.settings())
        return false;
    use_settings(stored);
    return true;
}

void EngineSession::use_settings(const TypingSettings& typing) {
    session_.apply_settings(typing);
    properties_.show_state(engine_, session_.nepali_on(), session_.settings());
}

void EngineSession::focus_in() {
    session_.forget_text_before();
    view_.forget();
    services_.files.reload();
    read_settings();
    ibus_engine_register_properties(engine_, properties_.list());
    redraw();
}

void EngineSession::redraw() {
    if (session_.composing())
        show_word(session_.engine().display_text());
}

bool EngineSession::process_key(std::uint32_t keyval, std::uint32_t state) {
    if (state & IBUS_RELEASE_MASK)
        return false;
    return linuxbase::dispatch_key(session_, *this, keyval, state);
}

void EngineSession::commit_word() {
    if (session_.composing())
        finish(session_.commit_pending());
}

// The program's text before the caret, where it gives its surrounding text
// (a selection is replaced by what is typed, so the text before it counts).
void EngineSession::read_text_before() {
    if ((engine_->client_capabilities & IBUS_CAP_SURROUNDING_TEXT) == 0)
        return;
    IBusText* text = nullptr;
    guint cursor = 0;
    guint anchor = 0;
    ibus_engine_get_surrounding_text(engine_, &text, &cursor, &anchor);
    if (text == nullptr)
        return;
    const char* chars = ibus_text_get_text(text);
    const glong length = g_utf8_strlen(chars, -1);
    const glong end = std::min<glong>(std::min(cursor, anchor), length);
    const char* before_end = g_utf8_offset_to_pointer(chars, end);
    session_.set_text_before(std::string_view(chars, static_cast<std::size_t>(before_end - chars)));
}

void EngineSession::end_shown_word() {
    session_.forget_text_before();
    if (!session_.composing())
        return;
    // The word shown is committed by IBus or the program itself (the
    // composition is shown in commit-on-focus-out mode; what the engine
    // sends after losing the focus would not arrive). The session ends the
    // word and learns the pick.
    const TypingStep step = session_.commit_pending();
    end_hint();
    cancel_list_update();
    view_.word_ended_by_program();
    save_learned(step);
}

// Ctrl+G: ends the word and switches between Nepali and English; the
// panel's symbol shows which, and a short hint by the caret says it.
void EngineSession::switch_language() {
    const LanguageSwitch change = session_.switch_language();
    if (change.ended.outcome.kind == EngineOutcome::Kind::Commit)
        finish(change.ended);
    properties_.show_state(engine_, change.nepali_on, session_.settings());
    show_hint(change.nepali_on);
}

// The auxiliary text is what the panel shows by the caret without a list.
void EngineSession::show_hint(bool nepali_on) {
    end_hint();
    view_.show_aux(std::string(nepali_on ? "नेपाली" : "English"));
    hint_shown_ = true;
    hint_timer_ = g_timeout_add(kHintMilliseconds, &EngineSession::on_hint_timeout, this);
}

gboolean EngineSession::on_hint_timeout(gpointer self) {
    auto* session = static_cast<EngineSession*>(self);
    session->hint_timer_ = 0;
    if (session->hint_shown_) {
        session->hint_shown_ = false;
        caught([&] { session->view_.show_aux(std::nullopt); });
    }
    return G_SOURCE_REMOVE;
}

// The list, a commit or the end of the context takes the hint's place.
void EngineSession::end_hint() {
    hint_shown_ = false;
    if (hint_timer_ != 0)
        g_source_remove(std::exchange(hint_timer_, 0u));
}

void EngineSession::candidate_clicked(unsigned index) {
    const TypingStep step = session_.choose(index);
    if (step.outcome.kind == EngineOutcome::Kind::Commit)
        finish(step);
}

void EngineSession::move_selection(bool down) {
    if (session_.engine().candidates().size() < 2)
        return;
    process_key(down ? IBUS_KEY_Down : IBUS_KEY_Up, 0);
}

void EngineSession::property_activate(const char* name, unsigned state) {
    // A string_view must not be built from a null pointer, so null becomes an empty name.
    const std::string_view property = name != nullptr ? name : "";
    if (property == kInputModeProperty) {
        switch_language();
    } else if (property == kPreferencesProperty) {
        open_preferences();
    } else {
        choose_typing(property_choice(property, state));
    }
}

void EngineSession::choose_typing(const PropertyChoice& choice) {
    if (!choice.mode && !choice.scheme)
        return;
    TypingSettings typing = session_.settings();
    typing.mode = choice.mode.value_or(typing.mode);
    typing.scheme = choice.scheme.value_or(typing.scheme);
    if (typing == session_.settings())
        return;
    commit_word();
    if (settings_) {
        // Every engine, this one included, picks the change up from GSettings.
        linuxbase::save_typing_settings(settings_.get(), typing);
        return;
    }
    use_settings(typing);
}

void EngineSession::set_content_type(unsigned purpose, unsigned hints) {
    const bool now_private = is_private_field(purpose, hints);
    // A word typed under one rule ends before the other applies.
    if (now_private != session_.private_field())
        commit_word();
    session_.set_private_field(now_private);
}

// The word being typed goes to the program before the key is answered; the list goes to
// the panel right after, so that the program's key does not wait for the
// daemon to pass the list on. Ahead of every other source, so that the list
// leaves before the engine reads its next message.
void EngineSession::show_word(const std::string& text) {
    end_hint();
    view_.show_word(text);
    update_list_soon();
}

void EngineSession::update_list_soon() {
    if (list_update_ == 0)
        list_update_ =
            g_idle_add_full(G_PRIORITY_HIGH, &EngineSession::on_list_update, this, nullptr);
}

gboolean EngineSession::on_list_update(gpointer self) {
    auto* session = static_cast<EngineSession*>(self);
    session->list_update_ = 0;
    caught([&] { session->show_list(); });
    return G_SOURCE_REMOVE;
}

// The suggestions of the word being typed under the typed letters, or none
// after a commit; the hint keeps the line while it lasts.
void EngineSession::show_list() {
    const CompositionEngine& engine = session_.engine();
    const bool listed = session_.composing() && engine.candidates().size() >= 2;
    view_.show_list(listed ? engine.candidates() : std::vector<Candidate>{}, engine.selected());
    if (hint_shown_)
        return;
    if (listed)
        view_.show_aux(engine.keys());
    else
        view_.show_aux(std::nullopt);
}

void EngineSession::cancel_list_update() {
    if (list_update_ != 0)
        g_source_remove(std::exchange(list_update_, 0u));
}

// Ends the composition with the step's text and saves the pick it may have made.
void EngineSession::finish(const TypingStep& step) {
    end_hint();
    view_.commit(step.outcome.text);
    update_list_soon();
    save_learned(step);
}

void EngineSession::save_learned(const TypingStep& step) {
    if (step.learned_line)
        services_.files.save_learned_line(*step.learned_line);
}

void EngineSession::open_preferences() {
    gchar* argv[] = {const_cast<gchar*>(services_.preferences_program.c_str()), nullptr};
    // Without G_SPAWN_SEARCH_PATH, the program is not looked up in PATH, so preferences_program
    // has to hold a path. No error is asked for: a failed start leaves typing as it was.
    g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace vantoli::ibus
