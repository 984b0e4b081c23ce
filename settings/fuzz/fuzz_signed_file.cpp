// Crafted bodies and payloads through the signed-file rules: nothing may
// crash, only the signed payload opens, and what is read obeys its checks.
#include "fuzz_check.h"

#include "update/envelope.h"
#include "update/release.h"
#include "update/version.h"
#include "update/word_list.h"

#include "net/address.h"
#include "text/utf8.h"

#include <sodium.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace vantoli;

struct FixedKey {
    update::PublicKey public_key{};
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
    const update::Result<std::string> opened = update::open_envelope(body, key().public_key);
    fuzz::check(opened.value.has_value() != !opened.failure.empty(), "a value or a failure");
    if (!opened.value)
        return;
    // Only a signature made with the secret key opens; the fuzzer cannot make
    // one, so an opened body means a forgery.
    fuzz::check(false, "no unsigned body opens");
}

// The input as a payload: signed, it opens to exactly itself, and a Release
// read from it passed every check.
void as_payload(const std::string& payload) {
    update::Signature sig{};
    crypto_sign_detached(sig.data(), nullptr,
                         reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
                         key().secret_key);
    nlohmann::json envelope;
    envelope["payload"] = payload;
    envelope["signature"] = update::encode_base64(sig);
    const update::Result<std::string> opened =
        update::open_envelope(envelope.dump(), key().public_key);
    fuzz::check(opened.value && *opened.value == payload, "a signed payload opens to itself");

    const update::Result<update::Release> release = update::read_release(payload);
    if (release.value) {
        const update::Release& r = *release.value;
        fuzz::check(r.product == update::kProductName && r.channel == update::kChannel,
                    "a read release names the product and channel");
        fuzz::check(net::address_allowed(r.installer_url) && net::address_allowed(r.notes_url),
                    "a read release has allowed addresses");
        fuzz::check(update::is_sha256_text(r.installer_sha256) && r.installer_size != 0 &&
                        update::parse_version(r.version),
                    "a read release has a hash, a size and a version");
    }
    if (const auto list = update::read_word_list(payload))
        update::word_list_installable(*list, std::nullopt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    as_body(input);
    if (is_valid_utf8(input))
        as_payload(input);
    if (const auto v = update::parse_version(input))
        fuzz::check(!update::is_newer(*v, *v), "no version is newer than itself");
    net::address_allowed(input);
    net::split_address(input);
    return 0;
}
