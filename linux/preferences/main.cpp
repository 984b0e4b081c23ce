// SPDX-License-Identifier: GPL-3.0-or-later
// vantoli-preferences: the typing settings, the learned words and the user's
// own words. One window per user: starting it again brings that window forward.

#include "preferences_window.h"

#include "data_folder.h"
#include "typing_store.h"

namespace {

using vantoli::preferences::PreferencesState;

void activate(GtkApplication* application, gpointer data) {
    auto& state = *static_cast<PreferencesState*>(data);
    if (state.window != nullptr) {
        gtk_window_present(GTK_WINDOW(state.window));
        return;
    }
    state.settings = vantoli::linuxbase::open_typing_settings();
    state.typing = vantoli::linuxbase::load_typing_settings(state.settings.get());
    state.folder = vantoli::linuxbase::data_folder();
    gtk_application_add_window(application,
                               GTK_WINDOW(vantoli::preferences::open_preferences_window(state)));
}

}  // namespace

int main(int argc, char** argv) {
    PreferencesState state;
    GtkApplication* application = gtk_application_new(
        "org.freedesktop.ibus.engine.vantoli.Preferences", G_APPLICATION_DEFAULT_FLAGS);
    g_signal_connect(application, "activate", G_CALLBACK(activate), &state);
    const int status = g_application_run(G_APPLICATION(application), argc, argv);
    g_object_unref(application);
    return status;
}
