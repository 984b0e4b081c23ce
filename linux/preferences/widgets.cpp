// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"

#include <string>

namespace vantoli::preferences {
namespace {

// Makes the labels, radio buttons and page boxes the preferences pages share, giving each kind of
// text its style class and left alignment; the widgets come back unpacked, for the caller to place
// in a container.
GtkWidget* styled(GtkWidget* widget, const char* style_class) {
    gtk_style_context_add_class(gtk_widget_get_style_context(widget), style_class);
    return widget;
}

}  // namespace

GtkWidget* heading(const char* text) {
    GtkWidget* widget = gtk_label_new(text);
    gtk_label_set_xalign(GTK_LABEL(widget), 0);
    return styled(widget, "vantoli-heading");
}

GtkWidget* label(const char* text) {
    GtkWidget* widget = gtk_label_new(text);
    gtk_label_set_xalign(GTK_LABEL(widget), 0);
    gtk_widget_set_margin_top(widget, 10);
    return styled(widget, "vantoli-label");
}

GtkWidget* note(const char* text) {
    GtkWidget* widget = gtk_label_new(text);
    gtk_label_set_xalign(GTK_LABEL(widget), 0);
    gtk_label_set_line_wrap(GTK_LABEL(widget), TRUE);
    // Wrapping alone would still let a long note ask for its full width; the limit of 70
    // characters keeps it from widening the window.
    gtk_label_set_max_width_chars(GTK_LABEL(widget), 70);
    return styled(widget, "vantoli-note");
}

// Any member of the group will do as `group_member`. With nullptr the button starts a group of its
// own, and GTK makes a group's first button active.
GtkWidget* radio(GtkWidget* group_member, const char* text) {
    return group_member == nullptr ? gtk_radio_button_new_with_mnemonic(nullptr, text)
                                   : gtk_radio_button_new_with_mnemonic_from_widget(
                                         GTK_RADIO_BUTTON(group_member), text);
}

GtkWidget* page_box() {
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
    gtk_container_set_border_width(GTK_CONTAINER(box), 16);
    return box;
}

void set_label_text(GtkWidget* label, std::string_view text) {
    // The temporary string adds the terminating NUL and lives until the call returns; the label
    // keeps its own copy.
    gtk_label_set_text(GTK_LABEL(label), std::string(text).c_str());
}

}  // namespace vantoli::preferences
