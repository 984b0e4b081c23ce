// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "update/installer.h"

#include "data/result.h"
#include "signed_files/release.h"

#include <filesystem>
#include <optional>
#include <string>

// The three places where worker threads leave their results for the windows,
// each holding at most one value under its own lock. A put replaces what was
// there; a take empties the slot.
namespace vantoli::update {

void put_found_release(signed_files::Release release);
std::optional<signed_files::Release> take_found_release();

void put_check_text(std::string text);
std::optional<std::string> take_check_text();

void put_install_result(Result<CheckedInstaller> result);
std::optional<Result<CheckedInstaller>> take_install_result();

}  // namespace vantoli::update
