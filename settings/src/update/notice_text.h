// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signed_files/release.h"

#include <string>
#include <string_view>

// The words of the update notice.
namespace vantoli::update {

std::string notice_title(const signed_files::Release& release);
std::string notice_third_line(std::string_view program_version);

// The ellipsis is not ASCII, so the bytes stored here depend on the compiler's execution character
// set.
inline constexpr std::string_view kInstallProgress = "Downloading and checking the update…";
// One text covers both kinds of failure, and it has no place for the detail.
inline constexpr std::string_view kInstallFailed =
    "The update could not be downloaded or did not match its signature, so nothing was "
    "installed. Try again later.";
std::string installer_not_started_text(std::string_view host);

}  // namespace vantoli::update
