// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantoli::update {

// Each gives nothing on success, else the system's description of the error.

// Writes the bytes as a new file, creating or truncating it, and flushes them
// to the disk.
std::string write_new_file(const std::filesystem::path& path, std::string_view bytes);

// Replaces the file whole: the bytes go to a new file beside it, which then
// takes its place in one move. Until that move the old file stays exactly as
// it was, so a full disk or a failed write never leaves half a file.
std::string replace_whole_file(const std::filesystem::path& path, std::string_view bytes);

// The system's description of a Windows error, without the final line break.
std::string system_error_text(unsigned long error);

}  // namespace vantoli::update
