// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantoli::app {

// "https://" and the project web site's host name, followed by `path`.
std::string site_address(std::string_view path);
// Opens the address in the user's browser; a failure is not reported.
void open_link(const std::string& address);

}  // namespace vantoli::app
