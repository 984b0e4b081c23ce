// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vantoli {
class WordStore;
}

namespace vantoli::cli {

// One subcommand: `run` gets the arguments after the command's name and gives
// the exit status.
struct Command {
    std::string_view name;
    std::string_view summary;
    std::function<int(std::span<const std::string> args)> run;
};

int convert_command(std::span<const std::string> args);
// The typing commands draw their suggestions on the word store that main owns.
int keys_command(std::span<const std::string> args, WordStore& words);
int suggest_command(std::span<const std::string> args, WordStore& words);
int word_data_command(std::span<const std::string> args);

}  // namespace vantoli::cli
