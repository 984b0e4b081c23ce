// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_page.h"

#include "app/build_settings.h"
#include "app/control_ids.h"
#include "app/my_words.h"
#include "app/pages.h"

#include <string_view>

namespace vantoli::app {

// The notices assembled while building (notices/), compiled into the program.
extern const std::string_view third_party_notices;

// Builds the text afresh on each call. The long credits are adjacent literals, joined into one
// string before the program runs.
std::string about_text() {
    // Copied into a std::string because a string_view cannot be joined to literals with +.
    const std::string version(kProgramVersion);
    return "Vantoli for Windows\r\n"
           "Version " +
           version +
           "\r\n"
           "\r\n"
           "Types Nepali in every program: Romanized (type by sound), the Traditional layout or "
           "the Preeti layout.\r\n"
           "\r\n"
           "What you type stays on this computer. Nothing you type is sent anywhere.\r\n"
           "\r\n"
           "The word list includes words from hunspell-ne and mythes-ne (LGPL-2.1), "
           "tesseract-ocr-nep (Apache-2.0), FLORES and Wikipedia (CC BY-SA 4.0), OpenSLR-43 "
           "(Apache-2.0), Common Voice (CC0 1.0) and Google's Nepali lexicon (CC BY 4.0).";
}

void fill_about_page(const SettingsWindowState& state) {
    set_control_text(state, id::kAboutText, about_text());
    // Without this control only the About text is filled. The zero sent with EM_LIMITTEXT asks for
    // the control's largest limit.
    if (HWND notices = state.control(id::kNotices)) {
        // The notices are far longer than an edit control's default limit.
        SendMessageW(notices, EM_LIMITTEXT, 0, 0);
        SetWindowTextW(notices, editor_text_from_file(third_party_notices).c_str());
    }
}

// The flag flips first, so the caption and show_page both work from the new view. The caption
// names where the next click leads: with the notices shown it reads "Back to About".
void on_notices_button_clicked(SettingsWindowState& state) {
    state.notices_shown = !state.notices_shown;
    set_control_text(state, id::kNoticesButton,
                     state.notices_shown ? "Back to About" : "Third-party notices");
    // The page is switched before the focus moves to the notices, as a hidden control should not
    // take the keyboard.
    show_page(state, kAboutPage);
    if (state.notices_shown)
        if (HWND notices = state.control(id::kNotices))
            SetFocus(notices);
}

}  // namespace vantoli::app
