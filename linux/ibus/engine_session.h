// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gobject_ref.h"
#include "key_dispatch.h"
#include "panel_view.h"
#include "properties.h"
#include "services.h"

#include "session/typing_session.h"
#include "typing/typing_settings.h"

#include <gio/gio.h>
#include <ibus.h>

#include <cstdint>

namespace vantoli::ibus {

// One input context's typing: the typing session it drives, the settings it
// follows, and what the client is shown. Lives as long as its IBus engine
// object and is driven by its callbacks.
class EngineSession final : private linuxbase::KeyFrontEnd {
  public:
    EngineSession(IBusEngine* engine, EngineServices& services);
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;
    ~EngineSession();

    bool process_key(std::uint32_t keyval, std::uint32_t state);
    void focus_in();
    // Ends the word as it stands: Ctrl+G, a change of mode or of the field,
    // and disabling the engine.
    void commit_word();
    // Focus out, and a reset by the program (a click elsewhere, the caret
    // moved): the program keeps the word shown.
    void end_shown_word();
    void candidate_clicked(unsigned index);
    void move_selection(bool down);
    void property_activate(const char* name, unsigned state);
    void set_content_type(unsigned purpose, unsigned hints);

  private:
    static gboolean on_settings_changed(GSettings*, gpointer keys, gint count, gpointer self);
    // Takes the stored settings when they differ from the ones in use; true when they did.
    bool read_settings();
    void use_settings(const TypingSettings& typing);
    void choose_typing(const PropertyChoice& choice);
    void switch_language() override;
    void read_text_before() override;
    void show_word(const std::string& text) override;
    // The panel's part goes after the key's answer.
    void update_list_soon();
    static gboolean on_list_update(gpointer self);
    void show_list();
    void cancel_list_update();
    // Shows the word being typed again, if there is one.
    void redraw();
    // Shows what a step that ended the word did.
    void finish(const TypingStep& step) override;
    void save_learned(const TypingStep& step);
    void open_preferences();
    void show_hint(bool nepali_on);
    static gboolean on_hint_timeout(gpointer self);
    void end_hint();

    IBusEngine* engine_;
    EngineServices& services_;
    TypingSession session_;
    linuxbase::GRef<GSettings> settings_;
    gulong settings_handler_ = 0;
    EngineProperties properties_;
    PanelView view_;
    // The Nepali/English hint after a switch: its timer, and whether the
    // auxiliary text shows it.
    guint hint_timer_ = 0;
    // The list's update after the key that changed it.
    guint list_update_ = 0;
    bool hint_shown_ = false;
};

// Password, PIN and e-mail fields, and fields marked private, type English,
// as the Windows field checks do for their input scopes.
bool is_private_field(unsigned purpose, unsigned hints);

}  // namespace vantoli::ibus
