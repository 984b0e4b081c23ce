#pragma once

#include <string_view>

namespace vantoli::cli {

// Standard output, bytes unchanged.
void write_output(std::string_view bytes);
// Pushes what was written to the reader; false once writing has failed.
bool flush_output();
// A write to standard output has failed (its buffer could not be passed on).
bool output_failed();
// "vantoli: cannot write standard output" on standard error, then the exit status.
int output_error();

// "vantoli COMMAND: MESSAGE" on standard error, then the exit status.
int input_error(std::string_view command, std::string_view message);
// The same followed by where the usage is described.
int usage_error(std::string_view command, std::string_view message);

}  // namespace vantoli::cli
