#pragma once

#include "update/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vantoli::net {

inline constexpr std::uint64_t kUpdateFileLimit = 0x10000;
inline constexpr std::uint64_t kWordListLimit = 0x400000;
inline constexpr std::uint64_t kInstallerLimit = 0xC800000;

// One blocking HTTPS (or loopback HTTP) GET through WinHTTP: the whole body of
// a 200 answer of at most `limit` bytes, or a short failure text. No retries;
// the platform's proxy, redirect and certificate handling apply unchanged.
update::Result<std::string> fetch(std::string_view address, std::uint64_t limit);

}  // namespace vantoli::net
