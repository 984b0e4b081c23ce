// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/result.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantoli::net {

// How long a fetch may take in all. A server that answers a byte at a time
// never trips the platform's per-call time-outs, so every fetch also has an
// overall deadline: a minute for the two signed files, and for the installer
// a minute plus the time its size takes at 32 KiB a second.
inline constexpr std::chrono::milliseconds kSignedFileTime{60'000};
std::chrono::milliseconds installer_time(std::uint64_t size);

// The text of a body longer than the limit.
inline constexpr std::string_view kTooLarge = "file larger than expected";
// The text of a fetch that ran out of time: that of the platform's own time-out.
inline constexpr std::string_view kTimedOut = "no answer (0x80072EE2)";

// One blocking HTTPS (or loopback HTTP) GET through WinHTTP: the whole body of
// a 200 answer of at most `limit` bytes, or a short failure text. It reads at
// most `limit` + 1 bytes, so a longer body costs no more than that, and fails
// with `kTimedOut` once `time_allowed` has passed. No retries; the platform's
// proxy, redirect and certificate handling apply unchanged.
Result<std::string> fetch(std::string_view address, std::uint64_t limit,
                          std::chrono::milliseconds time_allowed);

}  // namespace vantoli::net
