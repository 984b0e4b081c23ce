// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine_session.h"

#include "key_map.h"
#include "typing_store.h"

#include <string>
#include <utility>

namespace vantoli::ibus {
namespace {

static_assert(linuxbase::kShiftMask == IBUS_SHIFT_MASK && linuxbase::kLockMask == IBUS_LOCK_MASK &&
              linuxbase::kControlMask == IBUS_CONTROL_MASK &&
              linuxbase::kAltMask == IBUS_MOD1_MASK && linuxbase::kSuperMask == IBUS_SUPER_MASK &&
              linuxbase::kHyperMask == IBUS_HYPER_MASK && linuxbase::kMetaMask == IBUS_META_MASK);

// The "as typed" tag's colour, the candidate window's muted grey on Windows.
constexpr guint kMutedColour = 0x5B6372;
constexpr char kAsTypedTag[] = "  as typed";
// As long as the Windows hint stays after a switch.
constexpr guint kHintMilliseconds = 1200;

IBusText* underlined(const std::string& text) {
    IBusText* shown = ibus_text_new_from_string(text.c_str());
    ibus_text_append_attribute(shown, IBUS_ATTR_TYPE_UNDERLINE, IBUS_ATTR_UNDERLINE_SINGLE, 0u,
                               static_cast<gint>(g_utf8_strlen(text.c_str(), -1)));
    return shown;
}

IBusText* candidate_text(const Candidate& candidate) {
    if (!candidate.as_typed)
        return ibus_text_new_from_string(candidate.text.c_str());
    const std::string shown = candidate.text + kAsTypedTag;
    IBusText* text = ibus_text_new_from_string(shown.c_str());
    const auto start = static_cast<guint>(g_utf8_strlen(candidate.text.c_str(), -1));
    const auto end = static_cast<gint>(g_utf8_strlen(shown.c_str(), -1));
    ibus_text_append_attribute(text, IBUS_ATTR_TYPE_FOREGROUND, kMutedColour, start, end);
    return text;
}

}  // namespace

bool is_private_field(unsigned purpose, unsigned hints) {
    return purpose == IBUS_INPUT_PURPOSE_PASSWORD || purpose == IBUS_INPUT_PURPOSE_PIN ||
           purpose == IBUS_INPUT_PURPOSE_EMAIL || (hints & IBUS_INPUT_HINT_PRIVATE) != 0;
}

EngineSession::EngineSession(IBusEngine* engine, EngineServices& services)
    : engine_(engine),
      services_(services),
      session_(services.words),
      settings_(linuxbase::open_typing_settings()) {
    if (settings_) {
        // One signal for each save (which writes every key), not one per key.
        settings_handler_ = g_signal_connect(settings_.get(), "change-event",
                                             G_CALLBACK(&EngineSession::on_settings_changed), this);
    }
    use_settings(linuxbase::load_typing_settings(settings_.get()));
}

EngineSession::~EngineSession() {
    end_hint();
    if (settings_handler_ != 0)
        g_signal_handler_disconnect(settings_.get(), settings_handler_);
}

gboolean EngineSession::on_settings_changed(GSettings*, gpointer, gint, gpointer self) {
    auto* session = static_cast<EngineSession*>(self);
    if (session->read_settings())
        session->redraw();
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
    services_.files.reload();
    read_settings();
    ibus_engine_register_properties(engine_, properties_.list());
    redraw();
}

void EngineSession::redraw() {
    if (!session_.composing())
        return;
    show_composition(session_.engine().display_text());
    show_candidates();
}

bool EngineSession::process_key(std::uint32_t keyval, std::uint32_t state) {
    if (state & IBUS_RELEASE_MASK)
        return false;
    if (linuxbase::is_switch_key(keyval, state)) {
        switch_language();
        return true;
    }
    // English keys reach the program as they are, with its own key handling.
    if (!session_.types_nepali() && !session_.composing())
        return false;
    const TypingStep step = session_.key(linuxbase::key_press_for(keyval, state));
    switch (step.outcome.kind) {
        case EngineOutcome::Kind::PassThrough:
            return false;
        case EngineOutcome::Kind::Update:
            show_composition(step.outcome.text);
            show_candidates();
            return true;
        case EngineOutcome::Kind::Commit:
            finish(step);
            return step.outcome.eaten;
    }
    return false;
}

void EngineSession::commit_word() {
    if (session_.composing())
        finish(session_.commit_pending());
}

void EngineSession::end_shown_word() {
    if (!session_.composing())
        return;
    // The word shown is committed by IBus or the program itself (the
    // composition is shown in commit-on-focus-out mode; what the engine
    // sends after losing the focus would not arrive). The session ends the
    // word and learns the pick.
    const TypingStep step = session_.commit_pending();
    hide_candidates();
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
    ibus_engine_update_auxiliary_text(
        engine_, ibus_text_new_from_string(nepali_on ? "नेपाली" : "English"), TRUE);
    hint_shown_ = true;
    hint_timer_ = g_timeout_add(kHintMilliseconds, &EngineSession::on_hint_timeout, this);
}

gboolean EngineSession::on_hint_timeout(gpointer self) {
    auto* session = static_cast<EngineSession*>(self);
    session->hint_timer_ = 0;
    if (session->hint_shown_) {
        session->hint_shown_ = false;
        ibus_engine_hide_auxiliary_text(session->engine_);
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

void EngineSession::show_composition(const std::string& text) {
    const auto length = static_cast<guint>(g_utf8_strlen(text.c_str(), -1));
    ibus_engine_update_preedit_text_with_mode(engine_, underlined(text), length, !text.empty(),
                                              IBUS_ENGINE_PREEDIT_COMMIT);
}

void EngineSession::show_candidates() {
    end_hint();
    const CompositionEngine& engine = session_.engine();
    const std::vector<Candidate>& candidates = engine.candidates();
    if (candidates.size() < 2) {
        hide_candidates();
        return;
    }
    IBusLookupTable* table =
        ibus_lookup_table_new(static_cast<guint>(candidates.size()), 0, TRUE, TRUE);
    ibus_lookup_table_set_orientation(table, IBUS_ORIENTATION_VERTICAL);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        ibus_lookup_table_append_candidate(table, candidate_text(candidates[i]));
        ibus_lookup_table_append_label(table,
                                       ibus_text_new_from_string(std::to_string(i + 1).c_str()));
    }
    ibus_lookup_table_set_cursor_pos(table, static_cast<guint>(engine.selected()));
    ibus_engine_update_auxiliary_text(engine_, ibus_text_new_from_string(engine.keys().c_str()),
                                      TRUE);
    ibus_engine_update_lookup_table(engine_, table, TRUE);
}

void EngineSession::hide_candidates() {
    end_hint();
    ibus_engine_hide_lookup_table(engine_);
    ibus_engine_hide_auxiliary_text(engine_);
}

// Ends the composition with the step's text and saves the pick it may have made.
void EngineSession::finish(const TypingStep& step) {
    hide_candidates();
    ibus_engine_update_preedit_text_with_mode(engine_, ibus_text_new_from_string(""), 0, FALSE,
                                              IBUS_ENGINE_PREEDIT_CLEAR);
    const std::string& text = step.outcome.text;
    if (!text.empty())
        ibus_engine_commit_text(engine_, ibus_text_new_from_string(text.c_str()));
    save_learned(step);
}

void EngineSession::save_learned(const TypingStep& step) {
    if (step.learned_line)
        services_.files.save_learned_line(*step.learned_line);
}

void EngineSession::open_preferences() {
    gchar* argv[] = {const_cast<gchar*>(services_.preferences_program.c_str()), nullptr};
    g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace vantoli::ibus
