// SPDX-License-Identifier: GPL-3.0-or-later
// The Suggestions page, with the count of learned spellings and "forget".

#include "pages.h"
#include "widgets.h"

#include "data_folder.h"
#include "own_file.h"

#include "suggest/word_counts.h"
#include "text/utf8.h"

#include <string>

#include <unistd.h>

namespace vantoli::preferences {
namespace {

// Builds the page of word-suggestion settings and deletes the learned words on request.
// suggestions_page creates the controls and keeps their pointers in the shared PreferencesState,
// leaving two notes empty; show_typing_settings fills them in later, the count through
// refresh_learned_count. A click on the forget button asks first, deletes the file on Yes, then
// counts again from disk. The page must be built before refresh_learned_count runs, and the state
// must outlive the page, because the signal handlers hold a plain pointer to it.
void on_forget(GtkButton*, gpointer data) {
    forget_learned_words(*static_cast<PreferencesState*>(data));
}

// Sets widgets side by side, in the order given, at their natural width; used for short radio
// groups and for the button with its count.
GtkWidget* row(std::initializer_list<GtkWidget*> widgets) {
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 16);
    for (GtkWidget* widget : widgets)
        gtk_box_pack_start(GTK_BOX(box), widget, FALSE, FALSE, 0);
    return box;
}

}  // namespace

GtkWidget* suggestions_page(PreferencesState& state) {
    GtkWidget* page = page_box();
    gtk_box_pack_start(GTK_BOX(page), heading("Suggestions"), FALSE, FALSE, 0);
    state.romanized_only = note("");
    gtk_box_pack_start(GTK_BOX(page), state.romanized_only, FALSE, FALSE, 0);

    state.suggestions = gtk_check_button_new_with_mnemonic("Show _word suggestions");
    gtk_box_pack_start(GTK_BOX(page), state.suggestions, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(page),
                       note("A list of Nepali words appears while you type Romanized."), FALSE,
                       FALSE, 0);

    gtk_box_pack_start(GTK_BOX(page), label("Space key chooses"), FALSE, FALSE, 0);
    state.space_first = radio(nullptr, "The _first suggestion");
    state.space_as_typed = radio(state.space_first, "_Exactly what I typed");
    gtk_box_pack_start(GTK_BOX(page), row({state.space_first, state.space_as_typed}), FALSE, FALSE,
                       0);

    gtk_box_pack_start(GTK_BOX(page), label("Number of suggestions"), FALSE, FALSE, 0);
    // The order must match kCounts in typing_page.cpp: the button's index, not its text, decides
    // which number is saved.
    state.counts[0] = radio(nullptr, "_3");
    state.counts[1] = radio(state.counts[0], "_5");
    state.counts[2] = radio(state.counts[0], "_9");
    gtk_box_pack_start(GTK_BOX(page), row({state.counts[0], state.counts[1], state.counts[2]}),
                       FALSE, FALSE, 0);

    state.learn = gtk_check_button_new_with_mnemonic("_Learn from my choices");
    gtk_widget_set_margin_top(state.learn, 10);
    gtk_box_pack_start(GTK_BOX(page), state.learn, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(page),
                       note("Words you pick move up next time. Stored only on this computer."),
                       FALSE, FALSE, 0);
    state.forget = gtk_button_new_with_mnemonic("Clear what it _learned…");
    state.learned_count = note("");
    gtk_box_pack_start(GTK_BOX(page), row({state.forget, state.learned_count}), FALSE, FALSE, 4);
    g_signal_connect(state.forget, "clicked", G_CALLBACK(on_forget), &state);

    // Packed from the end, so this note keeps to the bottom of the page and spare height falls
    // above it.
    gtk_box_pack_end(GTK_BOX(page),
                     note("Your typing stays on this computer. Vantoli never sends what you type "
                          "anywhere, works without internet, and types English letters in "
                          "password boxes."),
                     FALSE, FALSE, 0);

    // Every control that save_from_controls reads on this page has to be in this list; one left
    // out would save only when another control changed.
    for (GtkWidget* toggle : {state.suggestions, state.space_first, state.space_as_typed,
                              state.counts[0], state.counts[1], state.counts[2], state.learn})
        connect_setting(state, toggle);
    return page;
}

void refresh_learned_count(PreferencesState& state) {
    std::size_t count = 0;
    if (state.folder) {
        // Read anew on each call, so the count follows the file. No folder, an unreadable file or
        // invalid UTF-8 leaves the count at 0, which also disables the button.
        const auto text = linuxbase::read_own_file(*state.folder / linuxbase::kLearnedFile);
        if (text && is_valid_utf8(*text))
            count = count_learned_keys(*text);
    }
    gtk_label_set_text(GTK_LABEL(state.learned_count), learned_count_text(count).c_str());
    gtk_widget_set_sensitive(state.forget, count > 0);
}

void forget_learned_words(PreferencesState& state) {
    // The text goes in through "%s" because GTK takes a format string here: a percent sign in the
    // question would otherwise be read as a conversion.
    GtkWidget* dialog =
        gtk_message_dialog_new(GTK_WINDOW(state.window), GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                               GTK_BUTTONS_YES_NO, "%s", std::string(kForgetQuestion).c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s",
                                             std::string(kForgetDetail).c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), "Vantoli Preferences");
    // Blocks in a nested main loop until answered. Esc or closing the dialog gives a response
    // other than YES, so nothing is deleted.
    const gint answer = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    // A missing file or a failed deletion is not reported: the count shows what is left.
    if (answer == GTK_RESPONSE_YES && state.folder)
        unlink((*state.folder / linuxbase::kLearnedFile).c_str());
    refresh_learned_count(state);
}

}  // namespace vantoli::preferences
