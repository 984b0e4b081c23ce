// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace vantoli::linuxbase {

// Appends one whole line (ending in LF) to the file, creating the file (not
// its folder) when missing, readable by the user alone. Every appender holds the file's lock around
// its write, so lines that several programs append at once never mix; a write the disk cannot take
// whole is taken back, so the file never keeps half a line; and a file that ends inside a line (cut
// short by a crash) first gets the LF it lacks, so the new line stays a line of its own. 0, or the
// errno.
int append_whole_line(const std::filesystem::path& path, std::string_view line);

}  // namespace vantoli::linuxbase
