// SPDX-License-Identifier: GPL-3.0-or-later
#include "base.h"
#include "commands.h"
#include "exit_codes.h"
#include "messages.h"

#include "suggest/word_store.h"

#include <array>
#include <vector>

namespace vantoli::cli {
namespace {

// Every subcommand; the tool's help lists them in this order.
std::array<Command, 4> commands(WordStore& words) {
    // The lambdas hold `words` by reference, so the commands must not outlive the store; run()
    // declares the store first for that reason. The other two commands need no shared store and
    // are entered directly.
    return {
        Command{"convert", "convert text to Devanagari, line by line", convert_command},
        Command{"keys", "show what the typing engine does with each key press",
                [&words](std::span<const std::string> args) { return keys_command(args, words); }},
        Command{
            "suggest", "show the candidate list for typed spellings",
            [&words](std::span<const std::string> args) { return suggest_command(args, words); }},
        Command{"word-data", "the engine's word rules for the word-data tools", word_data_command},
    };
}

std::string usage(const std::array<Command, 4>& list) {
    std::string text =
        "Usage: vantoli COMMAND [ARGUMENT...]\n"
        "\n"
        "The Vantoli engine on the command line.\n"
        "\n"
        "Commands:\n";
    for (const Command& command : list) {
        text.append("  ").append(command.name);
        // Pads the name to ten columns: "keys" gets six spaces and "word-data" one. A name must
        // not be longer than ten characters, since the unsigned subtraction would wrap to a huge
        // count.
        text.append(10 - command.name.size(), ' ').append(command.summary).append("\n");
    }
    text +=
        "\n"
        "Run 'vantoli COMMAND --help' for the arguments of a command.\n"
        "\n"
        "Exit status:\n"
        "  0  success\n"
        "  1  input or output error: a file cannot be read, text is not valid\n"
        "     UTF-8, or standard output cannot be written\n"
        "  2  usage error: unknown command, option, mode or key, or a missing\n"
        "     argument\n";
    return text;
}

int run(const std::vector<std::string>& args) {
    // The word data of the typing commands: the built-in index as compiled in.
    WordStore words;
    const std::array<Command, 4> all = commands(words);
    if (args.empty())
        return usage_error("", "no COMMAND given");
    // Only a --help in first place asks for the tool's own help; after a command name it is passed
    // on to that command.
    if (args[0] == "--help") {
        write_output(usage(all));
        return kExitSuccess;
    }
    for (const Command& command : all) {
        // The command gets a view of the arguments after its own name, which is empty when there
        // are none.
        if (args[0] == command.name)
            return command.run(std::span(args).subspan(1));
    }
    if (args[0].starts_with("-"))
        return usage_error("", "unknown option '" + args[0] + "'");
    return usage_error("", "unknown command '" + args[0] + "'");
}

}  // namespace
}  // namespace vantoli::cli

int main(int argc, char** argv) {
    using namespace vantoli::cli;
    platform::prepare_standard_streams();
    // Output can still sit in a buffer when run() returns, so the status is settled only after the
    // flush below: a failed flush turns success into an output error, while an earlier error
    // status is kept.
    const int status = run(platform::arguments(argc, argv));
    // A command that stopped at a failed write has said so already.
    if (!flush_output() && status == kExitSuccess)
        return output_error();
    return status;
}
