// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

// The user's files as this platform reads them: a name counts only when it
// is a regular file or a folder of its own. A symbolic link is not followed
// (its target may be anyone's file, with any permissions), and a FIFO, a
// device or a socket counts as absent, so that nothing ever waits on one.
namespace vantoli::linuxbase {

// The name's own status; none when nothing is there or it is neither a
// regular file nor a folder.
std::optional<struct stat> own_file_status(const std::filesystem::path& path);

// The regular file's bytes; none when it is missing, is anything else or
// cannot be read. The open never blocks.
std::optional<std::string> read_own_file(const std::filesystem::path& path);

}  // namespace vantoli::linuxbase
