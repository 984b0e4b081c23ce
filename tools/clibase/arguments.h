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

// The entry of a table of {name, ...} records with that name, or null.
template <typename Entry>
const Entry* find_named(std::span<const Entry> table, std::string_view name) {
    for (const Entry& entry : table) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// "a, b or c" for a message that lists the names a table knows.
template <typename Entry>
std::string name_list(std::span<const Entry> table) {
    std::string out;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i > 0)
            out += i + 1 == table.size() ? " or " : ", ";
        out += table[i].name;
    }
    return out;
}

}  // namespace vantoli::clibase
