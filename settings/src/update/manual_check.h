// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signed_files/release.h"

#include <windows.h>

// The check behind the Updates page's "&Check now" button and the install
// behind the notice's "&Install" button: each runs on a detached worker thread
// that touches no window, leaves its result in a slot and posts one message.
namespace vantoli::update {

inline constexpr UINT kInstallDoneMessage = WM_APP + 1;  // to the update notice
inline constexpr UINT kCheckDoneMessage = WM_APP + 2;    // to the main window

// Runs the update check and then the word list feed, puts the status text (and
// a newer release) in the slots and posts kCheckDoneMessage to `main_window`.
// False when the thread could not be started.
bool start_manual_check(HWND main_window);

// Downloads and checks the release's installer, puts the path or failure in
// the install-result slot and posts kInstallDoneMessage to `notice`.
bool start_install(const signed_files::Release& release, HWND notice);

}  // namespace vantoli::update
