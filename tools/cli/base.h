// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command-line base (tools/clibase) under the names the tool's commands use.
#include "arguments.h"
#include "output.h"
#include "platform.h"

namespace vantoli::cli {

using clibase::Arguments;
using clibase::flush_output;
using clibase::OptionRule;
using clibase::output_failed;
using clibase::parse_arguments;
using clibase::write_output;
namespace platform = clibase::platform;

}  // namespace vantoli::cli
