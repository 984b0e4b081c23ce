// SPDX-License-Identifier: GPL-3.0-or-later
// Crafted bodies and payloads through the signed-file rules: nothing may
// crash, only the signed payload opens, and what is read obeys its checks.
#include "fuzz_check.h"

#include "signed_files/address.h"
#include "signed_files/envelope.h"
#include "signed_files/release.h"
#include "signed_files/version.h"
#include "signed_files/word_list.h"

#include "text/utf8.h"

#include <sodium.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace vantoli;

struct FixedKey {
    signed_files::PublicKey public_key{};
    unsigned char secret_key[crypto_sign_SECRETKEYBYTES]{};
    FixedKey() {
        const unsigned char seed[crypto_sign_SEEDBYTES] = {7};
        if (sodium_init() < 0)
            std::abort();
        crypto_sign_seed_keypair(public_key.data(), secret_key, seed);
    }
};

const FixedKey& key() {
    static const FixedKey k;
    return k;
}

// The whole input as a body: whatever opens must read by the record rules.
void as_body(std::string_view body) {
    const Result<std::string> opened = signed_files::open_envelope(body, key().public_key);
    fuzz::check(opened.value.has_value() != !opened.error.empty(), "a value or a failure");
    if (!opened.value)
        return;
    // Only a signature made with the secret key opens; the fuzzer cannot make
    // one, so an opened body means a forgery.
    fuzz::check(false, "no unsigned body opens");
}

// The input as a payload: signed, it opens to exactly itself, and a Release
// read from it passed every check.
void as_payload(const std::string& payload) {
    signed_files::Signature sig{};
    crypto_sign_detached(sig.data(), nullptr,
                         reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
                         key().secret_key);
    nlohmann::json envelope;
    envelope["payload"] = payload;
    envelope["signature"] = signed_files::encode_base64(sig);
    const Result<std::string> opened =
        signed_files::open_envelope(envelope.dump(), key().public_key);
    fuzz::check(opened.value && *opened.value == payload, "a signed payload opens to itself");

    const Result<signed_files::Release> release = signed_files::read_release(payload);
    if (release.value) {
        const signed_files::Release& r = *release.value;
        fuzz::check(r.product == signed_files::kProductName && r.channel == signed_files::kChannel,
                    "a read release names the product and channel");
        fuzz::check(signed_files::address_allowed(r.installer_url) &&
                        signed_files::address_allowed(r.notes_url),
                    "a read release has allowed addresses");
        fuzz::check(signed_files::is_sha256_text(r.installer_sha256) && r.installer_size != 0 &&
                        signed_files::parse_version(r.version),
                    "a read release has a hash, a size and a version");
    }
    if (const auto list = signed_files::read_word_list(payload))
        signed_files::word_list_installable(*list, std::nullopt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    as_body(input);
    if (is_valid_utf8(input))
        as_payload(input);
    if (const auto v = signed_files::parse_version(input))
        fuzz::check(!signed_files::is_newer(*v, *v), "no version is newer than itself");
    signed_files::address_allowed(input);
    return 0;
}
