// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/open_link.h"

#include "update/build_settings.h"
#include "win/utf16.h"

#include <windows.h>

#include <shellapi.h>

namespace vantoli::app {

// Builds addresses on the project's site and hands addresses to the shell to open. The path is
// appended unchanged, so it must bring its own leading slash.
std::string site_address(std::string_view path) {
    return "https://" + std::string(update::site_host()) + std::string(path);
}

void open_link(const std::string& address) {
    ShellExecuteW(nullptr, L"open", win::to_utf16(address).c_str(), nullptr, nullptr,
                  SW_SHOWNORMAL);
}

}  // namespace vantoli::app
