// SPDX-License-Identifier: GPL-3.0-or-later
#include "signed_files/sha256.h"

#include "signed_files/sodium_ready.h"

#include <sodium.h>

namespace vantoli::signed_files {

// Hashes the bytes in one call and turns the 32-byte digest into text.
std::string sha256_hex(std::string_view bytes) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    sodium_ready();
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // sodium_bin2hex also writes a closing zero, so the buffer holds 65 characters and pop_back
    // leaves 64.
    std::string hex(2 * sizeof digest + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest, sizeof digest);
    hex.pop_back();
    return hex;
}

}  // namespace vantoli::signed_files
