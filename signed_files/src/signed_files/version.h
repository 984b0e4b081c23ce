// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Release version texts: three numbers, then an optional "-" pre-release part.
namespace vantoli::signed_files {

struct Version {
    std::array<std::uint64_t, 3> core{};
    std::vector<std::string> pre_release;
};

std::optional<Version> parse_version(std::string_view text);

// True when `a` is a later release than `b`; a pre-release comes before the
// release of the same numbers.
bool is_newer(const Version& a, const Version& b);

}  // namespace vantoli::signed_files
