// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/address.h"

namespace vantoli::net {
namespace {

// Splits an http or https address into the parts a connection needs, and writes Windows error
// numbers as HRESULT text. split_address takes off the scheme, cuts at the first slash, then looks
// for a port in what stands before it, which read_port judges. Nothing here keeps state between
// calls.
constexpr std::string_view kSecure = "https://";
constexpr std::string_view kPlain = "http://";

// The number of a port text: decimal digits after at most one "+".
std::optional<std::uint16_t> read_port(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        // Checked after each digit, so value is at most 65535 before the next multiplication and
        // cannot overflow, however long the text.
        if (value > 65535)
            return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::optional<AddressParts> split_address(std::string_view address) {
    AddressParts parts;
    parts.secure = address.starts_with(kSecure);
    if (!parts.secure && !address.starts_with(kPlain))
        return std::nullopt;
    std::string_view rest = address.substr(parts.secure ? kSecure.size() : kPlain.size());
    const std::size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    parts.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    parts.port = parts.secure ? 443 : 80;
    // The last colon counts: "a:b:8443" gives host "a:b" and port 8443.
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos) {
        const std::optional<std::uint16_t> port = read_port(authority.substr(colon + 1));
        if (!port)
            return std::nullopt;
        parts.port = *port;
        authority = authority.substr(0, colon);
    }
    if (authority.empty())
        return std::nullopt;
    parts.host = std::string(authority);
    return parts;
}

std::string win32_error_code_text(std::uint32_t error) {
    // Only the low 16 bits survive: 12002 is 0x2EE2 and becomes 0x80072EE2.
    const std::uint32_t code = error == 0 ? 0 : (error & 0xFFFFu) | 0x80070000u;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        text += kDigits[(code >> shift) & 0xFu];
    return text;
}

}  // namespace vantoli::net
