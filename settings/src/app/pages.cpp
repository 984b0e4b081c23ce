// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages.h"

#include "app/control_ids.h"
#include "app/my_words.h"

namespace vantoli::app {

// Switches pages by showing and hiding controls that all live in one window, so nothing is created
// or destroyed; controls marked for every page are left as they are.
void show_page(const SettingsWindowState& state, int page) {
    if (page != kMyWordsPage)
        save_my_words(state, false);
    for (const CreatedControl& c : state.controls) {
        if (c.def->page == kEveryPage)
            continue;
        bool visible = c.def->page == page;
        // Of these two controls, notices_shown decides which one appears on their page.
        if (c.def->id == id::kNotices)
            visible = visible && state.notices_shown;
        else if (c.def->id == id::kAboutText)
            visible = visible && !state.notices_shown;
        ShowWindow(c.window, visible ? SW_SHOW : SW_HIDE);
    }
}

}  // namespace vantoli::app
