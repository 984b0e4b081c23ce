// SPDX-License-Identifier: GPL-3.0-or-later
#include "signed_files/address.h"

#include <gtest/gtest.h>

namespace vantoli::signed_files {
namespace {

TEST(AddressAllowed, FollowsTheSchemeHostAndCharacterRules) {
    struct Case {
        const char* address;
        bool allowed;
    };
    const Case cases[] = {
        {"https://updates.example.invalid/desktop/update.json?v=1.0.1&i=7", true},
        {"https://example.com", true},
        {"https://localhost:8443/x", true},
        {"http://localhost/x", true},
        {"http://localhost:8080/x", true},
        {"http://127.0.0.1:9/x", true},
        {"http://127.0.0.1", true},
        {"http://example.com/x", false},
        {"http://localhost.example.com/x", false},
        {"http://127.0.0.10/x", false},
        {"HTTPS://example.com/x", false},
        {"Https://example.com/x", false},
        {"ftp://example.com/x", false},
        {"https://user@example.com/x", false},
        {"https://example.com@evil.example/x", false},
        {"https:///x", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/a\tb", false},
        {"https://example.com/\xC2\xA0", false},      // no-break space
        {"https://example.com/\xE3\x80\x80", false},  // ideographic space
        {"https://example.com/\x7F", false},
        {"https://example.com/\xC2\x85", false},  // next line, a C1 control
        {"https://example.com/\x01", false},
        {"https://example.com/\xE0\xA4\xA8", true},  // a Devanagari letter is fine
    };
    for (const Case& c : cases)
        EXPECT_EQ(address_allowed(c.address), c.allowed) << c.address;
    // The length is given because a view made from the pointer alone would stop at the NUL. The
    // text up to the last slash has 20 characters, so 21 takes in the NUL and ends there.
    EXPECT_FALSE(address_allowed(std::string_view("https://example.com/\0x", 21)));
}

}  // namespace
}  // namespace vantoli::signed_files
