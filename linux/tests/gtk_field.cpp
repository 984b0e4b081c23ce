// SPDX-License-Identifier: GPL-3.0-or-later
// A real program for the engine to type into: one GTK text field, whose text
// is written to the file named on the command line after every change.

#include <gtk/gtk.h>

#include <cstdio>
#include <string>

namespace {

void on_changed(GtkEditable* field, gpointer path) {
    const std::string target = static_cast<const char*>(path);
    const std::string temporary = target + ".new";
    g_file_set_contents(temporary.c_str(), gtk_entry_get_text(GTK_ENTRY(field)), -1, nullptr);
    std::rename(temporary.c_str(), target.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gtk_field OUTPUT_FILE\n");
        return 2;
    }
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Vantoli field test");
    gtk_window_set_default_size(GTK_WINDOW(window), 520, 80);
    gtk_window_move(GTK_WINDOW(window), 40, 40);
    GtkWidget* field = gtk_entry_new();
    gtk_container_set_border_width(GTK_CONTAINER(window), 16);
    gtk_container_add(GTK_CONTAINER(window), field);
    g_signal_connect(field, "changed", G_CALLBACK(on_changed), argv[1]);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
