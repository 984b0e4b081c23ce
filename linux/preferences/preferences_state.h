// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gobject_ref.h"

#include "typing/typing_settings.h"

#include <gtk/gtk.h>

#include <filesystem>
#include <optional>

namespace vantoli::preferences {

// The window's widgets and what it knows: the typing settings as last saved
// (every change writes all six, as the Windows settings program does), the
// data folder, and whether closing was already refused once.
struct PreferencesState {
    linuxbase::GRef<GSettings> settings;
    TypingSettings typing;
    std::optional<std::filesystem::path> folder;
    bool showing = false;  // the controls are being set from the settings
    bool close_refused = false;

    GtkWidget* window = nullptr;
    GtkWidget* stack = nullptr;
    GtkWidget* my_words_page = nullptr;

    GtkWidget* modes[3] = {};
    GtkWidget* chart_button = nullptr;
    GtkWidget* chart = nullptr;  // the keyboard chart window while it is open
    GtkWidget* schemes[2] = {};
    GtkWidget* romanized_only = nullptr;
    GtkWidget* suggestions = nullptr;
    GtkWidget* space_first = nullptr;
    GtkWidget* space_as_typed = nullptr;
    GtkWidget* counts[3] = {};
    GtkWidget* learn = nullptr;
    GtkWidget* forget = nullptr;
    GtkWidget* learned_count = nullptr;

    GtkWidget* editor = nullptr;
    GtkWidget* save_result = nullptr;
};

}  // namespace vantoli::preferences
