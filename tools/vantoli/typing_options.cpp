/*
 * Applies the typing options of a command line to the settings and loads text files named as
 * arguments. Named values are looked up in small tables, and the suggestion count is parsed by
 * hand. Problems are reported at once on standard error, and the caller gets back the exit status
 * to leave with. An option that is not given leaves its setting as it was.
 */
#include "typing_options.h"

#include "exit_codes.h"
#include "input_file.h"
#include "output.h"
#include "platform.h"

#include "text/utf8.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace vantoli::cli {
namespace {

struct Named {
    std::string_view name;
    std::uint8_t value;
};

// The numbers are written straight into the settings' mode and scheme fields, so they must agree
// with the meaning those fields have elsewhere.
constexpr std::array kModes{Named{"roman", 0}, Named{"traditional", 1}, Named{"preeti", 2}};
constexpr std::array kSchemes{Named{"standard", 0}, Named{"classic", 1}};
constexpr std::array kSwitch{Named{"off", 0}, Named{"on", 1}};

// Looks up `option`'s value in `table`; false after reporting an unknown value.
bool lookup(const Arguments& arguments, std::string_view command, std::string_view option,
            std::span<const Named> table, std::string_view what, std::uint8_t& out, int& status) {
    const std::optional<std::string> value = arguments.value(option);
    // A missing option counts as success and leaves `out` alone, so the value already in the
    // settings stands.
    if (!value)
        return true;
    const Named* found = find_named<Named>(table, *value);
    if (found == nullptr) {
        status = usage_error(command, "unknown " + std::string(what) + " '" + *value + "' for " +
                                          std::string(option) + " (use " + name_list<Named>(table) +
                                          ")");
        return false;
    }
    out = found->value;
    return true;
}

}  // namespace

std::optional<int> apply_typing_options(const Arguments& arguments, std::string_view command,
                                        TypingSettings& settings) {
    int status = 0;
    // The table lookup writes a number, so the on/off setting goes through this copy, which starts
    // from the current value.
    std::uint8_t suggestions = settings.suggestions ? 1 : 0;
    // The first bad option stops the chain, so one error is reported. Options before it have
    // already been stored: with a good --mode and a bad --scheme, the new mode is in `settings`
    // when the status is returned.
    if (!lookup(arguments, command, "--mode", kModes, "mode", settings.mode, status) ||
        !lookup(arguments, command, "--scheme", kSchemes, "scheme", settings.scheme, status) ||
        !lookup(arguments, command, "--suggestions", kSwitch, "value", suggestions, status)) {
        return status;
    }
    settings.suggestions = suggestions != 0;
    if (const std::optional<std::string> count = arguments.value("--count")) {
        unsigned n = 0;
        // At most three digits are accepted, leading zeros included: "007" gives 7. "255" builds
        // up as 2, 25, 255 and passes; "300" has valid digits but fails the range test below.
        bool ok = !count->empty() && count->size() <= 3;
        for (char c : *count) {
            ok = ok && c >= '0' && c <= '9';
            n = n * 10 + static_cast<unsigned>(c - '0');
        }
        if (!ok || n > 255) {
            return usage_error(command,
                               "--count needs a number from 0 to 255, not '" + *count + "'");
        }
        settings.suggestion_count = static_cast<std::uint8_t>(n);
    }
    // No status means that the command can carry on.
    return std::nullopt;
}

// When the text is absent, the error has already been printed and the second member is the status
// to exit with.
FileText read_text_argument(std::string_view command, const std::string& path) {
    std::optional<InputFile> file = InputFile::open(path);
    if (!file) {
        return {std::nullopt,
                input_error(command, "cannot read '" + path + "': " + std::strerror(errno))};
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const std::ptrdiff_t n = platform::read_some(file->descriptor(), buffer, sizeof buffer);
        if (n < 0) {
            return {std::nullopt,
                    input_error(command, "cannot read '" + path + "': " + std::strerror(errno))};
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    // Checked once the whole file is in memory, since a character may lie across the boundary of
    // two reads.
    if (!is_valid_utf8(text)) {
        return {std::nullopt, input_error(command, "'" + path + "' is not valid UTF-8")};
    }
    return {std::move(text), kExitSuccess};
}

}  // namespace vantoli::cli
