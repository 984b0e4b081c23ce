// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

// The user's files as this platform reads them: a name counts only when it
// is a file or a folder of its own. A link or another reparse point is not
// followed (its target may be anyone's file), and a device counts as absent.
namespace vantoli::win {

// Whether attributes read for a name are of something that is not the
// user's own file or folder.
constexpr bool not_own_file(DWORD attributes) {
    return (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) != 0;
}

// The file's bytes; none when it is missing, is anything but a file of its
// own on a disk, or cannot be read.
std::optional<std::string> read_own_file(const std::filesystem::path& path);

}  // namespace vantoli::win
