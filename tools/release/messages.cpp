// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include <cstdio>
#include <string>

namespace vantoli::release {
namespace {

// Standard output is flushed first, so the message follows what was written.
void report(std::string_view message, std::string_view hint) {
    std::fflush(stdout);
    std::string text = "vantoli-release: ";
    text.append(message).append("\n").append(hint);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

int refuse(std::string_view message) {
    report(message, "");
    return kExitRefused;
}

int usage_error(std::string_view message) {
    report(message, "Run 'vantoli-release --help' for usage.\n");
    return kExitUsage;
}

}  // namespace vantoli::release
