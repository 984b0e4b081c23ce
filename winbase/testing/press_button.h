// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace vantoli::win::testing {

// Presses a push button as a click does: its parent hears BN_CLICKED, unless
// the button is disabled. A BM_CLICK instead needs the button to hold the mouse
// capture from press to release, which a window of another test taking the
// foreground in the same Wine server can take away in between. Returns at once:
// the press is posted, so a message box the click opens does not block the caller.
void press_button(HWND button);
// The same press, sent: it returns once the parent has handled it, so whatever
// the press changes (a wizard's next page) has changed by then.
void send_button_press(HWND button);

}  // namespace vantoli::win::testing
