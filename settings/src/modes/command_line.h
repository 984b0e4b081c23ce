// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// The settings program's unattended modes, chosen by its first argument.
namespace vantoli::modes {

// The mode for the first argument after the program's name: the exit code
// once it has run, or none when the argument is not one of "--background-check",
// "--check-now", "--download-test" and "--words-test" (the windowed mode runs).
std::optional<int> run_unattended_mode(std::wstring_view first_argument);

// The same for the process's own command line, split by the Windows rules.
std::optional<int> run_unattended_mode_from_command_line();

}  // namespace vantoli::modes
