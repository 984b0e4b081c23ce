#pragma once

#include <gtk/gtk.h>

// The few kinds of control the pages are made of.
namespace vantoli::prefs {

GtkWidget* heading(const char* text);
GtkWidget* label(const char* text);
// A wrapped text in the muted colour.
GtkWidget* note(const char* text);
// A radio button joined to `group_member` (none for the first of a group);
// "_" marks the mnemonic letter.
GtkWidget* radio(GtkWidget* group_member, const char* text);
GtkWidget* page_box();

}  // namespace vantoli::prefs
