// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window: the product name, the pages in a side bar, the
// version, and a Close button.

#include "preferences_window.h"

#include "pages.h"
#include "widgets.h"

#include "session/my_words_file.h"

#include <string>

namespace vantoli::preferences {
namespace {

// Assembles the main window and decides when edited words are saved without the Save button.
// open_preferences_window has each page put its widgets into the shared state, fills the controls
// and the editor, and only then connects the handlers for page changes and closing. Both ways of
// closing meet in on_delete: the window manager's through the delete-event, the Close button's
// through on_close. The handlers keep the address of the state, so it must outlive the window.
constexpr char kStyle[] = R"(
.vantoli-heading { font-size: 17pt; font-weight: 600; }
.vantoli-label { font-weight: 600; }
.vantoli-note { color: #555555; }
.vantoli-editor { font-size: 12pt; }
)";

void add_style() {
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, kStyle, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen keeps its own reference to the provider, so the one from gtk_css_provider_new is
    // given up here.
    g_object_unref(css);
}

// Leaving the My words page saves it when it was changed.
void on_page_changed(GObject*, GParamSpec*, gpointer data) {
    auto& state = *static_cast<PreferencesState*>(data);
    // The signal comes after the switch, so this asks which page is shown now. A move between two
    // other pages gets here too; the unforced save then does nothing unless an earlier one failed
    // and left the text marked as changed.
    if (gtk_stack_get_visible_child(GTK_STACK(state.stack)) != state.my_words_page)
        save_my_words(state, false);
}

// A failed save keeps the window open, on the My words page, once; closing
// it again right away leaves without saving.
gboolean on_delete(GtkWidget*, GdkEvent*, gpointer data) {
    auto& state = *static_cast<PreferencesState*>(data);
    // FALSE lets GTK go on to destroy the window, TRUE stops it. When the file cannot be written,
    // the first close returns TRUE below and the second gets FALSE here, because close_refused is
    // set.
    if (save_my_words(state, false) || state.close_refused)
        return FALSE;
    state.close_refused = true;
    gtk_stack_set_visible_child(GTK_STACK(state.stack), state.my_words_page);
    // Set last, since it replaces the message that the failed save_my_words put in the same label.
    set_label_text(state.save_result, kCloseNotSaved);
    return TRUE;
}

// gtk_widget_destroy sends no delete-event, so the button asks on_delete itself and destroys the
// window only when that returns FALSE.
void on_close(GtkButton*, gpointer data) {
    auto& state = *static_cast<PreferencesState*>(data);
    if (!on_delete(state.window, nullptr, &state))
        gtk_widget_destroy(state.window);
}

GtkWidget* side_column(GtkWidget* stack) {
    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    gtk_container_set_border_width(GTK_CONTAINER(column), 16);
    gtk_box_pack_start(GTK_BOX(column), heading("Vantoli"), FALSE, FALSE, 0);
    GtkWidget* sidebar = gtk_stack_sidebar_new();
    // The side bar takes its entries from the titles given to gtk_stack_add_titled and switches
    // the pages itself.
    gtk_stack_sidebar_set_stack(GTK_STACK_SIDEBAR(sidebar), GTK_STACK(stack));
    gtk_widget_set_size_request(sidebar, 160, -1);
    gtk_box_pack_start(GTK_BOX(column), sidebar, TRUE, TRUE, 0);
    const std::string version = std::string("Version ") + VANTOLI_VERSION;
    gtk_box_pack_start(GTK_BOX(column), note(version.c_str()), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(column), note("What you type stays on this computer."), FALSE, FALSE,
                       0);
    return column;
}

}  // namespace

GtkWidget* open_preferences_window(PreferencesState& state) {
    add_style();
    state.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(state.window), "Vantoli Preferences");
    gtk_window_set_icon_name(GTK_WINDOW(state.window), "vantoli");
    gtk_window_set_default_size(GTK_WINDOW(state.window), 780, 540);

    state.stack = gtk_stack_new();
    gtk_stack_add_titled(GTK_STACK(state.stack), typing_page(state), "typing", "Typing");
    gtk_stack_add_titled(GTK_STACK(state.stack), suggestions_page(state), "suggestions",
                         "Suggestions");
    // Kept in the state because on_page_changed compares the visible page with it and on_delete
    // returns to it.
    state.my_words_page = my_words_page(state);
    gtk_stack_add_titled(GTK_STACK(state.stack), state.my_words_page, "my-words", "My words");

    GtkWidget* close = gtk_button_new_with_mnemonic("_Close");
    gtk_widget_set_halign(close, GTK_ALIGN_END);
    gtk_container_set_border_width(GTK_CONTAINER(close), 0);
    g_signal_connect(close, "clicked", G_CALLBACK(on_close), &state);
    GtkWidget* right = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_pack_start(GTK_BOX(right), state.stack, TRUE, TRUE, 0);
    GtkWidget* bottom = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_container_set_border_width(GTK_CONTAINER(bottom), 12);
    gtk_box_pack_end(GTK_BOX(bottom), close, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(right), bottom, FALSE, FALSE, 0);

    GtkWidget* body = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_box_pack_start(GTK_BOX(body), side_column(state.stack), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(body), gtk_separator_new(GTK_ORIENTATION_VERTICAL), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(body), right, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(state.window), body);

    // Both calls write into widgets that the page functions stored in the state, so they come
    // after all three pages are built.
    show_typing_settings(state);
    load_my_words(state);
    // Showing the window below can itself change the visible page and run this handler;
    // load_my_words has cleared the modified flag by then, so nothing is written.
    g_signal_connect(state.stack, "notify::visible-child", G_CALLBACK(on_page_changed), &state);
    g_signal_connect(state.window, "delete-event", G_CALLBACK(on_delete), &state);
    gtk_widget_show_all(state.window);
    return state.window;
}

}  // namespace vantoli::preferences
