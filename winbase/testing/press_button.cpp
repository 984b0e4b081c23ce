// SPDX-License-Identifier: GPL-3.0-or-later
#include "press_button.h"

namespace vantoli::win::testing {
namespace {

// Both public functions share this check and message; the callable passed in decides whether the
// press is queued or handled before returning.
template <typename Deliver>
void deliver_press(HWND button, Deliver deliver) {
    if (button == nullptr || IsWindowEnabled(button) == FALSE)
        return;
    // WM_COMMAND carries the control's id in the low word, the notification in the high word.
    deliver(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
            reinterpret_cast<LPARAM>(button));
}

}  // namespace

void press_button(HWND button) {
    deliver_press(button, PostMessageW);
}

void send_button_press(HWND button) {
    deliver_press(button, SendMessageW);
}

}  // namespace vantoli::win::testing
