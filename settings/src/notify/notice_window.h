// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signed_files/release.h"

// The update notice "VantoliUpdate": a small always-on-top window in the
// corner of the screen that offers a newer release with "&Install",
// "See &what's new" and "&Later".
namespace vantoli::notify {

inline constexpr wchar_t kNoticeClass[] = L"VantoliUpdate";

// Creates and shows the notice; false when the window could not be created.
// With `own_loop`, destroying the window ends the thread's message loop (run
// it with run_notice_loop); otherwise the notice lives in the caller's loop.
bool show_update_notice(signed_files::Release release, bool own_loop);

// The thread's message loop with dialog keys in every top-level window, until
// WM_QUIT.
void run_notice_loop();

}  // namespace vantoli::notify
