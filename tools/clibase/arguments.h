// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantoli::clibase {

struct OptionRule {
    std::string_view name;  // with its leading "--"
    bool takes_value = false;
};

// A command's arguments: options (anywhere, as "--name", "--name VALUE" or
// "--name=VALUE") and operands; "--" makes every later argument an operand.
struct Arguments {
    std::map<std::string, std::string, std::less<>> options;  // a flag has the value ""
    std::vector<std::string> operands;
    bool help = false;  // "--help" was given; nothing else was checked
    std::string error;  // why the arguments are unusable, empty when they are fine

    bool has(std::string_view name) const { return options.contains(name); }
    std::optional<std::string> value(std::string_view name) const;
};

Arguments parse_arguments(std::span<const std::string> args, std::span<const OptionRule> rules);

}  // namespace vantoli::clibase
