// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include "base.h"
#include "exit_codes.h"

#include <cstdio>
#include <string>

namespace vantoli::cli {
namespace {

// Standard output is flushed first, so the message follows what was written.
void report(std::string_view command, std::string_view message, std::string_view hint) {
    std::fflush(stdout);
    // An empty command gives "vantoli: MESSAGE", the form used for errors outside a command. The
    // hint comes after the line end, so it must bring its own.
    std::string text = "vantoli";
    if (!command.empty())
        text.append(" ").append(command);
    text.append(": ").append(message).append("\n").append(hint);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

int output_error() {
    // An output failure shares the exit status of input errors, so it takes the same path, with no
    // command name.
    return input_error("", "cannot write standard output");
}

int input_error(std::string_view command, std::string_view message) {
    report(command, message, "");
    return kExitInputError;
}

int usage_error(std::string_view command, std::string_view message) {
    std::string hint = "Run 'vantoli";
    if (!command.empty())
        hint.append(" ").append(command);
    hint.append(" --help' for usage.\n");
    report(command, message, hint);
    return kExitUsageError;
}

std::optional<int> help_or_usage_error(const Arguments& arguments, std::string_view command,
                                       std::string_view usage) {
    // Help is tested first, so --help prints the usage with success even if the arguments also
    // hold an error.
    if (arguments.help) {
        write_output(usage);
        return kExitSuccess;
    }
    if (!arguments.error.empty())
        return usage_error(command, arguments.error);
    return std::nullopt;
}

}  // namespace vantoli::cli
