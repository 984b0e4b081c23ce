// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantoli::release {

// Creates `path` for its owner only (mode 0600 where files have modes) and
// writes `bytes`; refuses a file that already exists. Empty on success, else
// why it failed.
std::string create_private_file(const std::string& path, std::string_view bytes);

}  // namespace vantoli::release
