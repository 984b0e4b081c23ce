// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing_options.h"

#include "base.h"
#include "exit_codes.h"
#include "input_file.h"
#include "messages.h"

#include "data/named_table.h"
#include "text/utf8.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace vantoli::cli {
namespace {

// Applies the typing options that commands share to a settings object, and reads whole text files
// named on the command line. Options with named values go through one lookup over small constant
// tables, while the count is parsed by hand. Errors are reported here, and the caller gets an exit
// status to return. An option that is not given leaves its setting alone, so a command sets its
// own defaults beforehand.
template <typename T>
struct Named {
    std::string_view name;
    T value;
};
// Takes T from the second argument, so the tables below can leave it out: Named{"on", true} is a
// Named<bool>.
template <typename T>
Named(std::string_view, T) -> Named<T>;

constexpr std::array kModes{Named{"roman", TypingMode::Romanized},
                            Named{"traditional", TypingMode::Traditional},
                            Named{"preeti", TypingMode::Preeti}};
constexpr std::array kSchemes{Named{"standard", RomanScheme::Standard},
                              Named{"classic", RomanScheme::Classic}};
constexpr std::array kSwitch{Named{"off", false}, Named{"on", true}};

// Looks up `option`'s value in `table`; false after reporting an unknown value.
template <typename T>
bool lookup(const Arguments& arguments, std::string_view command, std::string_view option,
            std::span<const Named<T>> table, std::string_view what, T& out, int& status) {
    const std::optional<std::string> value = arguments.value(option);
    // An absent option counts as success and leaves `out` as it was.
    if (!value)
        return true;
    const Named<T>* found = find_named<Named<T>>(table, *value);
    if (found == nullptr) {
        status = usage_error(command, "unknown " + std::string(what) + " '" + *value + "' for " +
                                          std::string(option) + " (use " +
                                          name_list<Named<T>>(table) + ")");
        return false;
    }
    out = found->value;
    return true;
}

}  // namespace

std::optional<int> apply_typing_options(const Arguments& arguments, std::string_view command,
                                        TypingSettings& settings) {
    int status = 0;
    // The calls name T because it cannot be deduced from a std::array passed as a span. The chain
    // stops at the first unknown value, so one error is reported; settings applied before it stay
    // changed.
    if (!lookup<TypingMode>(arguments, command, "--mode", kModes, "mode", settings.mode, status) ||
        !lookup<RomanScheme>(arguments, command, "--scheme", kSchemes, "scheme", settings.scheme,
                             status) ||
        !lookup<bool>(arguments, command, "--suggestions", kSwitch, "value", settings.suggestions,
                      status)) {
        return status;
    }
    if (const std::optional<std::string> count = arguments.value("--count")) {
        unsigned n = 0;
        bool ok = !count->empty() && count->size() <= 3;
        for (char c : *count) {
            ok = ok && c >= '0' && c <= '9';
            // "42" gives 4, then 42. The sum also runs over characters that are not digits;
            // unsigned arithmetic makes that harmless, since `ok` is false by then and n is
            // dropped. Three characters at most keep a valid n below 1000, so "999" fails on its
            // value, "1000" on its length, and "007" is 7.
            n = n * 10 + static_cast<unsigned>(c - '0');
        }
        if (!ok || n > 255) {
            return usage_error(command,
                               "--count needs a number from 0 to 255, not '" + *count + "'");
        }
        settings.suggestion_count = static_cast<std::uint8_t>(n);
    }
    return std::nullopt;
}

FileText read_text_argument(std::string_view command, const std::string& path) {
    std::optional<InputFile> file = InputFile::open(path);
    if (!file) {
        // The message is complete before input_error() flushes and writes, either of which could
        // change errno.
        return {std::nullopt,
                input_error(command, "cannot read '" + path + "': " + std::strerror(errno))};
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        // A read may return less than the buffer holds, so only 0 ends the loop.
        const std::ptrdiff_t n = platform::read_some(file->descriptor(), buffer, sizeof buffer);
        if (n < 0) {
            return {std::nullopt,
                    input_error(command, "cannot read '" + path + "': " + std::strerror(errno))};
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    // Checked on the whole text, because a character of several bytes can be split between two
    // reads.
    if (!is_valid_utf8(text)) {
        return {std::nullopt, input_error(command, "'" + path + "' is not valid UTF-8")};
    }
    return {std::move(text), kExitSuccess};
}

}  // namespace vantoli::cli
