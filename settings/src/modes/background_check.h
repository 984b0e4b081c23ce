// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantoli::modes {

// The scheduled check: at most once per check interval, unless switched off,
// runs the update check and the word list feed, and announces a newer release
// in the update notice (at most once per quiet period unless it is important).
// Blocks until the notice is closed; silent in every failure.
void run_background_check();

}  // namespace vantoli::modes
