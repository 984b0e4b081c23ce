// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How an address is split for the HTTP stack, and how its errors are written.
// Pure text rules (which addresses may be fetched at all is the signed-file
// rule signed_files::address_allowed).
namespace vantoli::net {

struct AddressParts {
    bool secure = true;
    std::string host;
    std::uint16_t port = 443;
    std::string path;  // from the first "/" after the authority, query included
};

// The parts of an https:// or http:// address, or none for another scheme, an
// empty host or a port that is not a decimal number from 0 to 65535 (one
// leading "+" allowed).
std::optional<AddressParts> split_address(std::string_view address);

// A Windows error as HRESULT_FROM_WIN32 gives it, written "0x" + 8 upper-case
// hexadecimal digits (0 stays 0x00000000).
std::string win32_error_code_text(std::uint32_t error);

}  // namespace vantoli::net
