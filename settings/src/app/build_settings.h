// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vantoli::app {

// The program version text, fixed when the program is built (CMake cache variable
// VANTOLI_VERSION).
inline constexpr std::string_view kProgramVersion = VANTOLI_VERSION;

}  // namespace vantoli::app
