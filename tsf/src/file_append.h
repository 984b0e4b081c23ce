// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string_view>

namespace vantoli::tsf {

// Appends one whole line with a single write on a handle opened for appending
// only, creating the file (not its folder) when missing. The file system puts
// each such write at the end of the file as one piece, so lines that several
// processes append at once never mix. ERROR_SUCCESS, or the Windows error.
DWORD append_whole_line(const wchar_t* path, std::string_view line);

}  // namespace vantoli::tsf
