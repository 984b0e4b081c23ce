// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signed_files/envelope.h"

#include <sodium.h>
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// A key pair made for the test run and the envelope the release tool writes.
namespace vantoli::signed_files::testing {

// Makes signed envelopes for tests with a new random key pair in each object, so a body must be
// opened with the public_key of the object that signed it. envelope signs the payload and passes
// it on to envelope_with, which signs nothing itself and so can also pair a payload with a wrong
// signature.
struct TestSigner {
    PublicKey public_key{};
    unsigned char secret_key[crypto_sign_SECRETKEYBYTES]{};

    TestSigner() {
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium did not start");
        crypto_sign_keypair(public_key.data(), secret_key);
    }

    Signature sign(std::string_view message) const {
        Signature sig{};
        // No length is asked for, as an Ed25519 signature has a fixed 64 bytes.
        crypto_sign_detached(sig.data(), nullptr,
                             reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                             secret_key);
        return sig;
    }

    std::string envelope(std::string_view payload) const {
        return envelope_with(payload, encode_base64(sign(payload)));
    }

    static std::string envelope_with(std::string_view payload, std::string_view signature) {
        nlohmann::ordered_json doc;
        doc["payload"] = std::string(payload);
        doc["signature"] = std::string(signature);
        return doc.dump();
    }
};

}  // namespace vantoli::signed_files::testing
