// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantoli::cli {

// The exit status of every command, listed in each --help text.
constexpr int kExitSuccess = 0;
constexpr int kExitInputError = 1;  // a file that cannot be read, text that is not UTF-8
constexpr int kExitUsageError = 2;  // unknown command, option, mode or key, missing argument

}  // namespace vantoli::cli
