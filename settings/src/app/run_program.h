// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantoli::app {

// The whole program; gives the process exit code.
int run_program();

}  // namespace vantoli::app
