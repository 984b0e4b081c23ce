// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base.h"

#include <optional>
#include <string_view>

// What the tool says on standard error, and the exit status that goes with it.
namespace vantoli::cli {

// "vantoli: cannot write standard output" on standard error, then the exit status.
int output_error();

// "vantoli COMMAND: MESSAGE" on standard error, then the exit status.
int input_error(std::string_view command, std::string_view message);
// The same followed by where the usage is described.
int usage_error(std::string_view command, std::string_view message);

// The exit status of a command that ends before its work: it printed `usage`
// because --help was given, or reported why its arguments are unusable.
std::optional<int> help_or_usage_error(const Arguments& arguments, std::string_view command,
                                       std::string_view usage);

}  // namespace vantoli::cli
