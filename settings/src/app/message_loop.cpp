// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/message_loop.h"

#include "app/control_ids.h"
#include "app/page_keys.h"
#include "app/settings_window.h"

namespace vantoli::app {
namespace {

// True when the message was a page key for the settings window and has been used up.
bool take_page_key(HWND settings_window, const MSG& message) {
    // GetKeyState is negative while a key is down. The root window is compared because the key
    // goes to the focused child control.
    if (message.message != WM_KEYDOWN || message.hwnd == nullptr ||
        GetAncestor(message.hwnd, GA_ROOT) != settings_window || GetKeyState(VK_CONTROL) >= 0)
        return false;
    const auto step = page_step(static_cast<unsigned>(message.wParam), GetKeyState(VK_SHIFT) < 0);
    if (!step)
        return false;
    HWND list = GetDlgItem(settings_window, id::kPageList);
    // The key counts as used even without a list, so it goes no further.
    if (list == nullptr)
        return true;
    const auto current = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
    const int page = page_after(current, *step);
    // LB_SETCURSEL sends no selection notice to the parent, so the page is shown explicitly.
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(page), 0);
    show_settings_page(settings_window, page);
    return true;
}

}  // namespace

void run_message_loop(HWND settings_window) {
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Page keys come first, because IsDialogMessageW handles Tab itself.
        if (take_page_key(settings_window, message))
            continue;
        HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (root != nullptr && IsDialogMessageW(root, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace vantoli::app
