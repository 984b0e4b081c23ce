// SPDX-License-Identifier: GPL-3.0-or-later
#include "arguments.h"

#include <algorithm>

namespace vantoli::clibase {

std::optional<std::string> Arguments::value(std::string_view name) const {
    // The map compares with std::less<>, so a string_view is looked up without building a string.
    // An option that was not given yields nullopt, a flag that was given yields "".
    const auto it = options.find(name);
    if (it == options.end())
        return std::nullopt;
    return it->second;
}

Arguments parse_arguments(std::span<const std::string> args, std::span<const OptionRule> rules) {
    Arguments out;
    const auto options_end = std::find(args.begin(), args.end(), "--");
    // Looked for before anything is checked, so help is shown even beside an unknown option; after
    // "--" the same text is an operand.
    if (std::find(args.begin(), options_end, "--help") != options_end) {
        out.help = true;
        return out;
    }
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (it == options_end) {
            out.operands.insert(out.operands.end(), it + 1, args.end());
            break;
        }
        const std::string_view arg = *it;
        if (!arg.starts_with("--")) {
            out.operands.emplace_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        // Without "=", equals is npos and substr takes the whole argument.
        const std::string_view name = arg.substr(0, equals);
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&](const OptionRule& s) { return s.name == name; });
        if (rule == rules.end()) {
            out.error = "unknown option '" + std::string(name) + "'";
            return out;
        }
        std::string value;
        if (equals != std::string_view::npos) {
            if (!rule->takes_value) {
                out.error = "option " + std::string(name) + " takes no value";
                return out;
            }
            value = arg.substr(equals + 1);
        } else if (rule->takes_value) {
            // When there is no "--", options_end is args.end(), so this one test covers both a
            // missing value and "--" in its place.
            if (it + 1 == options_end) {
                out.error = "option " + std::string(name) + " needs a value";
                return out;
            }
            value = *++it;
        }
        // A repeated option keeps its last value.
        out.options.insert_or_assign(std::string(name), std::move(value));
    }
    return out;
}

}  // namespace vantoli::clibase
