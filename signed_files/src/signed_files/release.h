// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/result.h"

#include <cstdint>
#include <string>
#include <string_view>

// The record of the update file: the release on offer and its installer.
namespace vantoli::signed_files {

inline constexpr std::string_view kProductName = "Vantoli for Windows";
inline constexpr std::string_view kChannel = "stable";

struct Release {
    std::string product;
    std::string channel;
    std::string version;
    std::string published;
    std::string summary;
    std::string installer_url;
    std::string installer_sha256;
    std::uint64_t installer_size = 0;
    std::string notes_url;
    bool important = false;
};

inline constexpr std::string_view kReleaseNotReadable =
    "update file not readable (release details)";
inline constexpr std::string_view kOtherProduct = "update file is for another product or channel";
inline constexpr std::string_view kNotHttps = "update file names an address that is not HTTPS";

// A verified payload as a Release that passed its checks, in their order.
Result<Release> read_release(std::string_view payload);

// 64 characters of 0-9 and a-f.
bool is_sha256_text(std::string_view text);

}  // namespace vantoli::signed_files
