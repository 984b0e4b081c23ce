// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vantoli::update {

// The settings program's own version (the build setting VANTOLI_VERSION), the
// one a release on offer is compared with.
inline constexpr std::string_view kProgramVersion = VANTOLI_VERSION;

}  // namespace vantoli::update
