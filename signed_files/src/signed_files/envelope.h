// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/result.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The signed files of the web site: a JSON envelope whose payload text carries
// an Ed25519 signature made with the release key (strict RFC 8032 checks).
namespace vantoli::signed_files {

using PublicKey = std::array<std::uint8_t, 32>;
using Signature = std::array<std::uint8_t, 64>;

inline constexpr std::string_view kNotSignedFile =
    "update file not readable (not a signed update file)";
inline constexpr std::string_view kBadSignature = "update file signature is not valid";

// Standard Base64 (with padding) after trimming Unicode white space; none when
// the text does not decode to exactly `size` bytes.
std::optional<std::string> decode_base64(std::string_view text, std::size_t size);
std::string encode_base64(std::span<const std::uint8_t> bytes);

// A release key text: 32 bytes in Base64 that decode as a curve point of the
// prime-order group (never a point of small order).
std::optional<PublicKey> parse_release_key(std::string_view text);

// True when `signature` is a strict Ed25519 signature of `message`: canonical
// S, R and the key not of small order, the check compared byte for byte.
bool verify_signature(std::string_view message, const Signature& signature, const PublicKey& key);

// The payload text of a downloaded body, decoded from UTF-8 with replacement,
// or one of the two failure texts above.
Result<std::string> open_envelope(std::string_view body, const PublicKey& key);

}  // namespace vantoli::signed_files
