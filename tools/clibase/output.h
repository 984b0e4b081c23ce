// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vantoli::clibase {

// Standard output, bytes unchanged.
void write_output(std::string_view bytes);
// Pushes what was written to the reader; false once writing has failed.
bool flush_output();
// A write to standard output has failed (its buffer could not be passed on).
bool output_failed();
}  // namespace vantoli::clibase
