// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The largest files the settings program downloads. The release tool refuses
// to make anything larger, so what it publishes is what the program accepts.
namespace vantoli::signed_files {

inline constexpr std::uint64_t kUpdateFileLimit = 0x10000;   // 65,536 bytes
inline constexpr std::uint64_t kWordListLimit = 0x400000;    // 4,194,304 bytes
inline constexpr std::uint64_t kInstallerLimit = 0xC800000;  // 209,715,200 bytes

}  // namespace vantoli::signed_files
