// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/settings_write.h"

#include <windows.h>

namespace vantoli::store {

// Turns the Windows clock's 100 ns count into Unix seconds, giving 0 for times before 1970.
std::uint32_t unix_seconds_from_file_time(std::uint64_t file_time) {
    constexpr std::uint64_t kEpochDifference = 116444736000000000ull;  // 1601 to 1970
    if (file_time < kEpochDifference)
        return 0;
    // Part seconds are dropped: 15000000 units past the epoch give 1. The next line caps the
    // result instead of letting it wrap.
    const std::uint64_t seconds = (file_time - kEpochDifference) / 10000000ull;
    return seconds > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(seconds);
}

std::uint32_t now_unix_seconds() {
    FILETIME ft{};
    GetSystemTimePreciseAsFileTime(&ft);
    return unix_seconds_from_file_time((std::uint64_t{ft.dwHighDateTime} << 32) | ft.dwLowDateTime);
}

}  // namespace vantoli::store
