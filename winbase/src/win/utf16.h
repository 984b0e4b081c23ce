// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantoli::win {

// UTF-8 inside the system, UTF-16 only at Windows calls. Invalid input is
// converted with replacement characters rather than refused.
std::wstring to_utf16(std::string_view utf8);
std::string to_utf8(std::wstring_view utf16);

}  // namespace vantoli::win
