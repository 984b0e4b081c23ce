// SPDX-License-Identifier: GPL-3.0-or-later
#include "signed_files/address.h"

#include "text/char_sets.h"
#include "text/utf8.h"

namespace vantoli::signed_files {
namespace {

// Judges an address by its scheme, then its host or authority, and last by every character of the
// decoded text.
constexpr std::string_view kSecure = "https://";
constexpr std::string_view kPlain = "http://";

bool is_control(char32_t c) {
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

bool address_allowed(std::string_view address) {
    std::string_view rest;
    if (address.starts_with(kSecure)) {
        rest = address.substr(kSecure.size());
    } else if (address.starts_with(kPlain)) {
        rest = address.substr(kPlain.size());
        // The host ends at the first slash or colon, so "localhost:8080/x" gives "localhost",
        // while "localhost.example" fails the exact comparison.
        const std::string_view host = rest.substr(0, rest.find_first_of("/:"));
        if (host != "localhost" && host != "127.0.0.1")
            return false;
    } else {
        return false;
    }
    const std::string_view authority = rest.substr(0, rest.find('/'));
    if (authority.empty() || authority.find('@') != std::string_view::npos)
        return false;
    for (const char32_t c : decode_utf8(address)) {
        if (is_unicode_white_space(c) || is_control(c))
            return false;
    }
    return true;
}

}  // namespace vantoli::signed_files
