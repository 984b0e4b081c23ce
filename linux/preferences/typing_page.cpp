// SPDX-License-Identifier: GPL-3.0-or-later
// The Typing page, and what every settings control shares: showing the
// settings in the controls and saving them all at once.

#include "chart_window.h"
#include "pages.h"
#include "widgets.h"

#include "typing_store.h"

#include <array>
#include <type_traits>

namespace vantoli::preferences {
namespace {

// Builds the Typing page and moves settings both ways between the controls and state.typing. A
// user's toggle goes through on_toggled to save_from_controls, which reads every control, stores
// the lot and calls show_typing_settings to bring the controls back in line. While that function
// sets the controls, state.showing keeps their signals from saving again. Both pages must exist
// before either function runs, since they touch the controls of both. The keyboard chart is a
// separate window, remembered in state.chart while it is open.
constexpr unsigned kCounts[] = {3, 5, 9};
// One radio button for each count.
static_assert(std::extent_v<decltype(PreferencesState::counts)> == std::size(kCounts));

bool active(GtkWidget* toggle) {
    return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(toggle)) != FALSE;
}

void set_active(GtkWidget* toggle, bool on) {
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(toggle), on ? TRUE : FALSE);
}

void on_toggled(GtkToggleButton* button, gpointer data) {
    auto& state = *static_cast<PreferencesState*>(data);
    // A radio group reports the button that went off too; the one turned on saves.
    if (state.showing || (GTK_IS_RADIO_BUTTON(button) && !gtk_toggle_button_get_active(button)))
        return;
    save_from_controls(state);
}

// Fills `buttons` with one radio group: the first button starts it and the others join through
// buttons[0]. N comes from the button array, so too many texts will not compile, while too few
// would leave null texts. The order of the texts fixes the index each choice is saved under.
template <std::size_t N>
void add_radio_group(PreferencesState& state, GtkWidget* page, GtkWidget* (&buttons)[N],
                     const std::array<const char*, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = radio(i == 0 ? nullptr : buttons[0], texts[i]);
        gtk_box_pack_start(GTK_BOX(page), buttons[i], FALSE, FALSE, 0);
        connect_setting(state, buttons[i]);
    }
}

// Runs on "destroy", however the window was closed. Without it the next click would present a
// widget that is gone.
void on_chart_closed(GtkWidget*, gpointer data) {
    static_cast<PreferencesState*>(data)->chart = nullptr;
}

void on_chart_clicked(GtkButton*, gpointer data) {
    auto& state = *static_cast<PreferencesState*>(data);
    if (state.chart != nullptr) {
        gtk_window_present(GTK_WINDOW(state.chart));
        return;
    }
    // The mode only chooses what a new chart opens on; a chart already open is brought forward as
    // it is, even if the mode has changed since.
    state.chart = layout_chart_window(GTK_WINDOW(state.window), state.typing.mode);
    g_signal_connect(state.chart, "destroy", G_CALLBACK(on_chart_closed), &state);
}

}  // namespace

// Connect only toggles that save_from_controls reads: the handler does not look at which setting
// changed, it saves them all. `state` must outlive the toggle.
void connect_setting(PreferencesState& state, GtkWidget* toggle) {
    g_signal_connect(toggle, "toggled", G_CALLBACK(on_toggled), &state);
}

GtkWidget* typing_page(PreferencesState& state) {
    GtkWidget* page = page_box();
    gtk_box_pack_start(GTK_BOX(page), heading("Typing"), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(page), label("How keys become Nepali"), FALSE, FALSE, 0);
    add_radio_group(state, page, state.modes,
                    {
                        "_Romanized: type by sound (namaste → नमस्ते), with suggestions",
                        "_Traditional layout: each key types one letter (k → प)",
                        "_Preeti layout: type as in Preeti, get Unicode (wd{ → धर्म)",
                    });
    state.chart_button = gtk_button_new_with_mnemonic("_Keyboard chart…");
    gtk_widget_set_halign(state.chart_button, GTK_ALIGN_START);
    g_signal_connect(state.chart_button, "clicked", G_CALLBACK(on_chart_clicked), &state);
    gtk_box_pack_start(GTK_BOX(page), state.chart_button, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(page), label("Romanized spelling"), FALSE, FALSE, 0);
    add_radio_group(state, page, state.schemes,
                    {
                        "_Standard: doubled vowels and capitals (kaaThmaaDauM → काठमाडौं)",
                        "_Classic: ha* → हं, ha** → हँ, / keeps letters apart",
                    });
    gtk_box_pack_start(GTK_BOX(page), label("Shortcuts"), FALSE, FALSE, 0);
    gtk_box_pack_start(
        GTK_BOX(page),
        note("Ctrl + G switches between Nepali and English typing.\n"
             "Super + Space switches between keyboards (English and Vantoli).\n"
             "In the suggestion list: Space or Enter takes the highlighted word, Up and Down "
             "move, 1 to 9 pick, Esc keeps exactly what the rules give."),
        FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(page), note("Changes apply at once, in every program."), FALSE,
                       FALSE, 8);
    return page;
}

void show_typing_settings(PreferencesState& state) {
    const TypingSettings& typing = state.typing;
    // Setting a toggle emits "toggled". Without this flag the first change would save at once,
    // reading controls not yet set and overwriting state.typing, which `typing` refers to.
    state.showing = true;
    // The stored number is the button's index, so the buttons must stay in the order of the enum's
    // values. Turning one radio button on turns the rest of its group off.
    set_active(state.modes[stored_number(typing.mode)], true);
    set_active(state.schemes[stored_number(typing.scheme)], true);
    set_active(state.suggestions, typing.suggestions);
    set_active(typing.space_as_typed ? state.space_as_typed : state.space_first, true);
    // Counts of 4 to 8 show as 5, which the next save writes.
    std::size_t count = 1;
    // A stored 9 matches at i = 2 and selects the third button; a stored 7 matches nothing and
    // keeps index 1, the button for 5.
    for (std::size_t i = 0; i < std::size(kCounts); ++i) {
        if (kCounts[i] == typing.suggestion_count)
            count = i;
    }
    set_active(state.counts[count], true);
    set_active(state.learn, typing.learn);
    state.showing = false;

    // Controls without effect are greyed but keep their values: the spelling scheme outside
    // Romanized typing, the space key and count when suggestions are off.
    const bool romanized = typing.mode == TypingMode::Romanized;
    for (GtkWidget* scheme : state.schemes)
        gtk_widget_set_sensitive(scheme, romanized);
    gtk_label_set_text(GTK_LABEL(state.romanized_only),
                       romanized ? "" : "Suggestions are for Romanized typing (Typing page).");
    for (GtkWidget* choice : {state.space_first, state.space_as_typed, state.counts[0],
                              state.counts[1], state.counts[2]})
        gtk_widget_set_sensitive(choice, typing.suggestions);
    refresh_learned_count(state);
}

// Reads all controls, not just the changed one, into state.typing and stores them. The mode is the
// index of the active button, the reverse of show_typing_settings: the third button gives 2, the
// number of Preeti.
void save_from_controls(PreferencesState& state) {
    TypingSettings& typing = state.typing;
    for (std::size_t i = 0; i < std::size(state.modes); ++i) {
        if (active(state.modes[i]))
            typing.mode = static_cast<TypingMode>(i);
    }
    for (std::size_t i = 0; i < std::size(state.counts); ++i) {
        if (active(state.counts[i]))
            typing.suggestion_count = static_cast<std::uint8_t>(kCounts[i]);
    }
    typing.scheme = active(state.schemes[1]) ? RomanScheme::Classic : RomanScheme::Standard;
    typing.suggestions = active(state.suggestions);
    typing.space_as_typed = active(state.space_as_typed);
    typing.learn = active(state.learn);
    linuxbase::save_typing_settings(state.settings.get(), typing);
    // Refreshes what depends on the new values, such as greying the schemes after a switch to
    // Traditional. It also counts the learned words again.
    show_typing_settings(state);
}

}  // namespace vantoli::preferences
