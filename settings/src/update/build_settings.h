// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signed_files/envelope.h"

#include <chrono>
#include <optional>
#include <string_view>

// The settings fixed when the program is built: the web site's host name (it
// may carry a port) and the release key. The program links the build's values
// (build_settings.cpp); test programs link a variant that takes them from
// their environment, so a key made at test time can be used.
namespace vantoli::update {

std::string_view site_host();
std::string_view release_key_text();

// How long one fetch may take in all: `wanted` in the program; test programs
// may shorten it, so that a server that stalls fails a test within seconds.
std::chrono::milliseconds fetch_time_allowed(std::chrono::milliseconds wanted);

// The release key, or none for a build without one (empty or unusable text).
std::optional<signed_files::PublicKey> load_release_key();

}  // namespace vantoli::update
