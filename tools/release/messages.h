// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vantoli::release {

// The exit status of every command, listed in the --help text.
constexpr int kExitSuccess = 0;
constexpr int kExitRefused = 1;  // a file cannot be read or written, or the program would refuse it
constexpr int kExitUsage = 2;    // unknown command or option, a missing argument

// "vantoli-release: MESSAGE" on standard error; gives kExitRefused.
int refuse(std::string_view message);
// The same followed by where the usage is described; gives kExitUsage.
int usage_error(std::string_view message);

}  // namespace vantoli::release
