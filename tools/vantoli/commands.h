#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vantoli::cli {

// One subcommand: `run` gets the arguments after the command's name and gives
// the exit status.
struct Command {
    std::string_view name;
    std::string_view summary;
    int (*run)(std::span<const std::string> args);
};

int convert_command(std::span<const std::string> args);
int keys_command(std::span<const std::string> args);
int suggest_command(std::span<const std::string> args);

}  // namespace vantoli::cli
