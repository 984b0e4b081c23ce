// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base.h"

#include "typing/typing_settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantoli::cli {

// Applies the typing options a command accepts (--mode, --scheme, --count,
// --suggestions) to `settings`. Gives the exit status of a usage error when an
// option's value is not known.
std::optional<int> apply_typing_options(const Arguments& arguments, std::string_view command,
                                        TypingSettings& settings);

// The whole content of a file named on the command line, or the exit status of
// the error that was reported (unreadable, or not UTF-8).
struct FileText {
    std::optional<std::string> text;
    int status = 0;
};
FileText read_text_argument(std::string_view command, const std::string& path);

}  // namespace vantoli::cli
