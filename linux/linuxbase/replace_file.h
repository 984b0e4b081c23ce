// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace vantoli::linuxbase {

// Replaces the file whole: the text goes to a temporary file beside it, is
// flushed to the disk and then moved over the file, so a reader sees the old
// text or the new, never a part. The file is the user's alone (mode 0600).
// False when anything failed; the file then keeps its old text.
bool replace_file(const std::filesystem::path& path, std::string_view text);

}  // namespace vantoli::linuxbase
