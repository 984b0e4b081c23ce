// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signed_files/release.h"

#include <string>
#include <string_view>

namespace vantoli::update {

inline constexpr std::string_view kInstallerMismatch =
    "downloaded installer does not match the update file";

// "Vantoli-Setup-" + the version with only ASCII letters, digits, "-" and "."
// kept + ".exe": nothing in a signed version can name another folder.
std::string installer_file_name(std::string_view version);

// True for the name installer_file_name gives a version that is not newer
// than `installed`: an installer whose version is now installed, or older,
// which is no longer needed.
bool is_spent_installer(std::string_view file_name, std::string_view installed);

// The body has exactly the release's size and SHA-256.
bool installer_matches(std::string_view body, const signed_files::Release& release);

}  // namespace vantoli::update
