#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Which web addresses the settings program may fetch, and how an address is
// split for the HTTP stack. Pure text rules, shared with the signed-file checks.
namespace vantoli::net {

// https:// anywhere, or plain http:// to this computer only; no user
// information, no empty authority, no white space or control characters.
bool address_allowed(std::string_view address);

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
