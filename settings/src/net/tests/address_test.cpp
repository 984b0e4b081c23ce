// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/address.h"

#include <gtest/gtest.h>

namespace vantoli::net {
namespace {

// Holds the address and error text rules to fixed examples. One table lists addresses that must
// split, with each expected part, and a second list holds addresses that must give nothing. The
// last test compares error numbers with their full HRESULT text.
TEST(SplitAddress, GivesHostPortAndPath) {
    struct Case {
        const char* address;
        bool secure;
        const char* host;
        std::uint16_t port;
        const char* path;
    };
    const Case cases[] = {
        {"https://example.com", true, "example.com", 443, "/"},
        {"https://example.com/desktop/update.json?v=1.0.1&i=7", true, "example.com", 443,
         "/desktop/update.json?v=1.0.1&i=7"},
        {"https://localhost:8443/a", true, "localhost", 8443, "/a"},
        {"https://localhost:+443/a", true, "localhost", 443, "/a"},
        {"https://localhost:0/a", true, "localhost", 0, "/a"},
        {"https://localhost:65535", true, "localhost", 65535, "/"},
        {"https://localhost:00080/", true, "localhost", 80, "/"},
        {"http://localhost/a", false, "localhost", 80, "/a"},
        {"http://127.0.0.1:9000", false, "127.0.0.1", 9000, "/"},
        {"https://a:b:8443/", true, "a:b", 8443, "/"},
    };
    for (const Case& c : cases) {
        const std::optional<AddressParts> parts = split_address(c.address);
        // ASSERT leaves the test here on failure, since the lines below read through parts and
        // need a value.
        ASSERT_TRUE(parts) << c.address;
        EXPECT_EQ(parts->secure, c.secure) << c.address;
        EXPECT_EQ(parts->host, c.host) << c.address;
        EXPECT_EQ(parts->port, c.port) << c.address;
        EXPECT_EQ(parts->path, c.path) << c.address;
    }
    // Each entry breaks one rule: no digits after the colon or the plus, a character that is no
    // digit, a number above 65535 (65536 is the first), a second plus, or an empty host.
    for (const char* bad :
         {"https://localhost:/a", "https://localhost:+/a", "https://localhost:-1/a",
          "https://localhost:70000/a", "https://localhost:65536", "https://localhost:++1/",
          "https://localhost:8a/", "https://:443/a"}) {
        EXPECT_EQ(split_address(bad), std::nullopt) << bad;
    }
}

TEST(Win32ErrorCodeText, WritesTheHresultForm) {
    EXPECT_EQ(win32_error_code_text(0), "0x00000000");
    // The same code stands written out in kTimedOut in fetch.h.
    EXPECT_EQ(win32_error_code_text(12002), "0x80072EE2");
    EXPECT_EQ(win32_error_code_text(12029), "0x80072EFD");
    // The upper half, 0x1234, is dropped and 0x5678 kept.
    EXPECT_EQ(win32_error_code_text(0x12345678), "0x80075678");
}

}  // namespace
}  // namespace vantoli::net
