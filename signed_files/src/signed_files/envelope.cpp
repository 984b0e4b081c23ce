// SPDX-License-Identifier: GPL-3.0-or-later
#include "signed_files/envelope.h"

#include "signed_files/sodium_ready.h"

#include "json/strict_json.h"
#include "text/lines.h"
#include "text/utf8.h"

#include <sodium.h>

#include <cstring>

namespace vantoli::signed_files {

// Opens a signed JSON envelope and hands out its payload only after the signature over it has been
// verified. parse_release_key makes the key that open_envelope needs, and both use decode_base64
// with an exact size, 32 bytes for a key and 64 for a signature. Failures come back as an empty
// optional, false or a fixed error text.
std::optional<std::string> decode_base64(std::string_view text, std::size_t size) {
    const std::string_view trimmed = trim_white_space(text);
    // The buffer has just the wanted size, so longer data fails inside libsodium and shorter data
    // fails the length test.
    std::string out(size, '\0');
    std::size_t length = 0;
    // No end pointer: the whole text must be Base64, trailing garbage included.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), trimmed.data(),
                          trimmed.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length != size) {
        return std::nullopt;
    }
    return out;
}

std::string encode_base64(std::span<const std::uint8_t> bytes) {
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    // The encoded length counts a closing zero, which is cut off here: 64 bytes need a buffer of
    // 89 and leave 88 characters.
    out.resize(std::strlen(out.c_str()));
    return out;
}

std::optional<PublicKey> parse_release_key(std::string_view text) {
    if (!sodium_ready())
        return std::nullopt;
    const std::optional<std::string> bytes = decode_base64(text, 32);
    if (!bytes)
        return std::nullopt;
    PublicKey key{};
    // The copy fits because decode_base64 returned exactly 32 bytes.
    std::memcpy(key.data(), bytes->data(), key.size());
    if (crypto_core_ed25519_is_valid_point(key.data()) != 1)
        return std::nullopt;
    return key;
}

bool verify_signature(std::string_view message, const Signature& signature, const PublicKey& key) {
    return sodium_ready() &&
           crypto_sign_verify_detached(signature.data(),
                                       reinterpret_cast<const unsigned char*>(message.data()),
                                       message.size(), key.data()) == 0;
}

Result<std::string> open_envelope(std::string_view body, const PublicKey& key) {
    // Invalid UTF-8 is replaced before parsing, so the signature is checked against the replaced
    // text, not the raw bytes.
    const std::string text = encode_utf8(decode_utf8(body));
    struct Fields {
        std::string payload;
        std::string signature;
    };
    static constexpr std::string_view kMembers[] = {"payload", "signature"};
    const vantoli::Result<Fields> fields = json::read_document(
        text,
        [](const json::Record& f) {
            return Fields{.payload = f.string("payload"), .signature = f.string("signature")};
        },
        kMembers);
    if (!fields.value)
        return Result<std::string>::failed(std::string(kNotSignedFile));

    const std::optional<std::string> decoded = decode_base64(fields.value->signature, 64);
    // A malformed signature and one that does not match give the same error text.
    if (!decoded)
        return Result<std::string>::failed(std::string(kBadSignature));
    Signature sig{};
    std::memcpy(sig.data(), decoded->data(), sig.size());
    // The signature covers the payload after JSON unescaping, so spacing and escapes in the
    // envelope do not affect it.
    std::string message = fields.value->payload;
    if (!verify_signature(message, sig, key))
        return Result<std::string>::failed(std::string(kBadSignature));
    return {std::move(message), {}};
}

}  // namespace vantoli::signed_files
