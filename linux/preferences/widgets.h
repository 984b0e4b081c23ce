// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <string_view>

// The few kinds of control the pages are made of.
namespace vantoli::preferences {

GtkWidget* heading(const char* text);
GtkWidget* label(const char* text);
// A wrapped text in the muted colour.
GtkWidget* note(const char* text);
// A radio button joined to `group_member` (none for the first of a group);
// "_" marks the mnemonic letter.
GtkWidget* radio(GtkWidget* group_member, const char* text);
GtkWidget* page_box();
// Sets a label's text from any text, not only a NUL-terminated one.
void set_label_text(GtkWidget* label, std::string_view text);

}  // namespace vantoli::preferences
