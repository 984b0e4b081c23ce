// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typing/typing_settings.h"

#include <gtk/gtk.h>

namespace vantoli::preferences {

// A window with the keyboard chart of the Traditional or the Preeti layout,
// kept above `parent`: Preeti first when `mode` is Preeti, else Traditional.
// Its two layout choices are named "chart-traditional" and "chart-preeti".
GtkWidget* layout_chart_window(GtkWindow* parent, TypingMode mode);

}  // namespace vantoli::preferences
