// SPDX-License-Identifier: GPL-3.0-or-later
#include "signed_files/envelope.h"

#include "signing_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace vantoli::signed_files {
namespace {

using testing::TestSigner;

// Checks how a signed envelope is opened: TestSigner signs a payload and builds the JSON body, and
// open_envelope gives back the exact payload text or an error. kNotSignedFile is expected when the
// body does not have the shape of an envelope, kBadSignature when it does but the signature text
// or the signature is refused. Other tests call verify_signature and parse_release_key directly,
// with keys, points and scalars prepared through libsodium. Tests that need a key make their own
// TestSigner, so no state passes between them.
const std::string kPayload =
    R"({"product":"Vantoli for Windows","channel":"stable","version":"1.0.2",)"
    R"("summary":"नयाँ शब्द सुझाव","installer_size":1234})";

// Gives the signature as a string, so that it can be compared with the result of decode_base64.
std::string to_bytes(const Signature& s) {
    return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

TEST(OpenEnvelope, AcceptsTheSignedPayloadInEveryForm) {
    const TestSigner signer;
    const std::string sig = encode_base64(signer.sign(kPayload));
    // The payload is stored as one JSON string and not parsed, so dump() adds the outer quotes and
    // escapes the quotes inside it.
    nlohmann::ordered_json payload_json = kPayload;
    const std::string quoted = payload_json.dump();
    // Escaping A as \u0041 changes the envelope, not the signed text.
    std::string escaped = quoted;
    // The first letter of the product name becomes a six-character escape. JSON decoding turns it
    // back into V, so the text that was signed is unchanged.
    escaped.replace(escaped.find("Vantoli"), 1, "\\u0056");
    // Besides the fixture's own body, these are an array of payload then signature, the members in
    // reverse order with white space around them, an escaped letter, an unknown member, and
    // signature texts with ASCII or Unicode white space at their ends.
    const std::string forms[] = {
        signer.envelope(kPayload),
        "[" + quoted + ",\"" + sig + "\"]",
        " \n\t\r{\"signature\": \"" + sig + "\", \"payload\": " + quoted + "}\n ",
        "{\"payload\":" + escaped + ",\"signature\":\"" + sig + "\"}",
        "{\"payload\":" + quoted + ",\"extra\":[1,null],\"signature\":\"" + sig + "\"}",
        "{\"payload\":" + quoted + ",\"signature\":\"" + sig + "\\r\\n\"}",
        "{\"payload\":" + quoted + ",\"signature\":\"\\u2003" + sig + "\\u3000\\n\"}",
    };
    for (const std::string& body : forms) {
        const Result<std::string> opened = open_envelope(body, signer.public_key);
        ASSERT_TRUE(opened.value) << body << "\n" << opened.error;
        EXPECT_EQ(*opened.value, kPayload);
    }
}

TEST(OpenEnvelope, RefusesBodiesThatAreNotAnEnvelope) {
    const TestSigner signer;
    const std::string good = signer.envelope(kPayload);
    const std::string sig = encode_base64(signer.sign(kPayload));
    const std::string quoted = nlohmann::json(kPayload).dump();
    // Where a signature text is present it is the right one for kPayload, so the refusal has to
    // come from the shape of the body. Nothing may stand before or after the JSON value, a
    // repeated member is refused even with an equal value, both parts must be strings, and an
    // array must have exactly two elements.
    const std::string bodies[] = {
        "",
        "\xEF\xBB\xBF" + good,
        "x" + good,
        good + "x",
        good + good,
        "{\"payload\":" + quoted + "}",
        "{\"signature\":\"" + sig + "\"}",
        "{\"payload\":" + quoted + ",\"payload\":" + quoted + ",\"signature\":\"" + sig + "\"}",
        "{\"payload\":" + quoted + ",\"signature\":null}",
        "{\"payload\":{\"a\":1},\"signature\":\"" + sig + "\"}",
        "[" + quoted + "]",
        "[" + quoted + ",\"" + sig + "\",\"x\"]",
        "[" + quoted + ",64]",
        "\"" + sig + "\"",
        "{\"payload\":" + quoted + ",\"signature\":\"" + sig + "\"",
    };
    for (const std::string& body : bodies) {
        const Result<std::string> opened = open_envelope(body, signer.public_key);
        EXPECT_FALSE(opened.value) << body;
        EXPECT_EQ(opened.error, kNotSignedFile) << body;
    }
}

TEST(OpenEnvelope, DecodesTheBodyWithReplacementCharacters) {
    const TestSigner signer;
    // The payload as the program sees it: the invalid byte became U+FFFD.
    const std::string seen = "caf\xEF\xBF\xBD";
    // The body holds the lone byte 0xFF, which is not UTF-8, while the signature covers the text
    // with U+FFFD. Opening succeeds only if the replacement happens before the signature is
    // checked.
    const std::string body =
        "{\"payload\":\"caf\xFF\",\"signature\":\"" + encode_base64(signer.sign(seen)) + "\"}";
    const Result<std::string> opened = open_envelope(body, signer.public_key);
    ASSERT_TRUE(opened.value) << opened.error;
    EXPECT_EQ(*opened.value, seen);
}

TEST(OpenEnvelope, RefusesSignaturesThatAreNotSixtyFourBytesOfBase64) {
    const TestSigner signer;
    const Signature sig = signer.sign(kPayload);
    // The first 64 bytes are the valid signature and the last stays zero, so only the length is
    // wrong.
    std::array<std::uint8_t, 65> longer{};
    std::memcpy(longer.data(), sig.data(), sig.size());
    const std::string good = encode_base64(sig);
    // 64 is 21 * 3 + 1, so the good text has 88 characters and ends in two padding signs. Cutting
    // off two characters therefore removes the padding and no data.
    const std::string texts[] = {
        "",
        encode_base64(std::span(sig.data(), 63)),
        encode_base64(longer),
        good.substr(0, good.size() - 2),  // padding dropped
        good.substr(0, 40) + " " + good.substr(40),
        good + "A",
        good + "==",
        good.substr(0, 20) + "-" + good.substr(21),  // URL-safe alphabet
        "\xEF\xBB\xBF" + good,
    };
    for (const std::string& text : texts) {
        // The envelope around each text is well formed, which is why the error is kBadSignature
        // and not kNotSignedFile.
        const Result<std::string> opened =
            open_envelope(TestSigner::envelope_with(kPayload, text), signer.public_key);
        EXPECT_FALSE(opened.value) << text;
        EXPECT_EQ(opened.error, kBadSignature) << text;
    }
    // White space around the text is dropped, whereas the space after character 40 in the table
    // above is refused.
    EXPECT_EQ(decode_base64(" " + good + "\n", 64), to_bytes(sig));
}

// Every single-bit change of the payload or the signature is refused.
TEST(VerifySignature, RefusesEveryBitFlip) {
    const TestSigner signer;
    const Signature sig = signer.sign(kPayload);
    // Without this check the loops below would also pass with a verifier that refuses everything.
    ASSERT_TRUE(verify_signature(kPayload, sig, signer.public_key));
    // Bit i is bit i % 8 of byte i / 8, counted from the low end: for i = 13 the mask is 1 << 5 in
    // byte 1.
    for (std::size_t i = 0; i < kPayload.size() * 8; ++i) {
        std::string changed = kPayload;
        changed[i / 8] = static_cast<char>(changed[i / 8] ^ (1 << (i % 8)));
        ASSERT_FALSE(verify_signature(changed, sig, signer.public_key)) << "payload bit " << i;
    }
    // The first 256 flips change R, the other 256 change S.
    for (std::size_t i = 0; i < sig.size() * 8; ++i) {
        Signature changed = sig;
        changed[i / 8] = static_cast<std::uint8_t>(changed[i / 8] ^ (1 << (i % 8)));
        ASSERT_FALSE(verify_signature(kPayload, changed, signer.public_key))
            << "signature bit " << i;
    }
    for (std::size_t i = 0; i < signer.public_key.size() * 8; ++i) {
        PublicKey changed = signer.public_key;
        changed[i / 8] = static_cast<std::uint8_t>(changed[i / 8] ^ (1 << (i % 8)));
        ASSERT_FALSE(verify_signature(kPayload, sig, changed)) << "key bit " << i;
    }
    EXPECT_FALSE(verify_signature(kPayload + " ", sig, signer.public_key));
    EXPECT_FALSE(verify_signature(kPayload.substr(1), sig, signer.public_key));
    EXPECT_FALSE(verify_signature(kPayload, sig, TestSigner().public_key));
}

// Tampering through the whole envelope: a changed payload character.
TEST(OpenEnvelope, RefusesAChangedPayloadCharacter) {
    const TestSigner signer;
    std::string body = signer.envelope(kPayload);
    // Base64 has no dots, so the match lies in the payload. The new text has the same length and
    // leaves the JSON valid, so only the signature can reveal the change.
    body.replace(body.find("1.0.2"), 5, "1.0.3");
    const Result<std::string> opened = open_envelope(body, signer.public_key);
    EXPECT_FALSE(opened.value);
    EXPECT_EQ(opened.error, kBadSignature);
}

// S + L gives the same point [S]B, so only the canonical-scalar rule refuses it.
TEST(VerifySignature, RefusesANonCanonicalS) {
    static constexpr std::uint8_t kGroupOrder[32] = {
        0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
        0xa2, 0xde, 0xf9, 0xde, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10};
    const TestSigner signer;
    const Signature sig = signer.sign(kPayload);
    Signature bumped = sig;
    unsigned carry = 0;
    // Both numbers are little-endian, so the carry moves from byte 0 upwards. A sum is at most 255
    // + 255 + 1 = 511, which keeps the carry at 0 or 1. R, in the first 32 bytes, stays as it was.
    for (std::size_t i = 0; i < 32; ++i) {
        const unsigned sum = sig[32 + i] + kGroupOrder[i] + carry;
        bumped[32 + i] = static_cast<std::uint8_t>(sum & 0xFF);
        carry = sum >> 8;
    }
    // S is below L, and L is just above 2^252, so S + L fits in 32 bytes. A carry left over would
    // mean that bumped is not S + L.
    ASSERT_EQ(carry, 0u);
    EXPECT_FALSE(verify_signature(kPayload, bumped, signer.public_key));
    const Result<std::string> opened = open_envelope(
        TestSigner::envelope_with(kPayload, encode_base64(bumped)), signer.public_key);
    EXPECT_EQ(opened.error, kBadSignature);
}

// The points of order 1, 2, 4 and 8, each also with the sign bit set.
std::vector<PublicKey> small_order_points() {
    // Bytes that are not listed are zero, so {0x01} stands for 0x01 followed by 31 zeros.
    const PublicKey base[] = {
        {0x01},
        {0xec, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
         0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
         0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
        {0x00},
        {0x26, 0xe8, 0x95, 0x8f, 0xc2, 0xb2, 0x27, 0xb0, 0x45, 0xc3, 0xf4,
         0x89, 0xf2, 0xef, 0x98, 0xf0, 0xd5, 0xdf, 0xac, 0x05, 0xd3, 0xc6,
         0x33, 0x39, 0xb1, 0x38, 0x02, 0x88, 0x6d, 0x53, 0xfc, 0x05},
        {0xc7, 0x17, 0x6a, 0x70, 0x3d, 0x4d, 0xd8, 0x4f, 0xba, 0x3c, 0x0b,
         0x76, 0x0d, 0x10, 0x67, 0x0f, 0x2a, 0x20, 0x53, 0xfa, 0x2c, 0x39,
         0xcc, 0xc6, 0x4e, 0xc7, 0xfd, 0x77, 0x92, 0xac, 0x03, 0x7a},
    };
    std::vector<PublicKey> out;
    for (const PublicKey& p : base) {
        out.push_back(p);
        PublicKey negated = p;
        // The top bit of the last byte holds the sign of x. It is clear in each base entry, so
        // setting it always gives a second encoding.
        negated[31] = static_cast<std::uint8_t>(negated[31] | 0x80);
        out.push_back(negated);
    }
    return out;
}

// The fixture is what it claims: each point is on the curve and 8P is the
// identity (the point additions refuse anything off the curve).
TEST(SmallOrderPoints, AreOnTheCurveAndOfOrderDividingEight) {
    const PublicKey identity{0x01};
    for (const PublicKey& p : small_order_points()) {
        PublicKey twice{}, four{}, eight{};
        // The two points with x = 0 have no distinct sign-bit twin.
        if ((p[0] == 0x01 || p[0] == 0xec) && (p[31] & 0x80) != 0)
            continue;
        // Three doublings give 2P, 4P and 8P. A nonzero return means that an input was refused, so
        // the test stops before using the result.
        ASSERT_EQ(crypto_core_ed25519_add(twice.data(), p.data(), p.data()), 0);
        ASSERT_EQ(crypto_core_ed25519_add(four.data(), twice.data(), twice.data()), 0);
        ASSERT_EQ(crypto_core_ed25519_add(eight.data(), four.data(), four.data()), 0);
        EXPECT_EQ(eight, identity);
    }
}

TEST(VerifySignature, RefusesSmallOrderKeysAndR) {
    const TestSigner signer;
    const Signature good = signer.sign(kPayload);
    for (const PublicKey& point : small_order_points()) {
        // Each point is tried as the key of a genuine signature, then as both key and R, then as R
        // under the real key. parse_release_key must refuse it too, so that it never becomes a
        // release key.
        EXPECT_FALSE(verify_signature(kPayload, good, point));
        EXPECT_EQ(parse_release_key(encode_base64(point)), std::nullopt);
        // R = the point and S = 0: with the identity as key, [0]B - [k]A = R
        // holds for every message, which only the small-order rule refuses.
        Signature forged{};
        std::memcpy(forged.data(), point.data(), 32);
        EXPECT_FALSE(verify_signature(kPayload, forged, point));
        EXPECT_FALSE(verify_signature(kPayload, forged, signer.public_key));
    }
}

// A signature whose R is the identity, valid for the real key by the group
// equation ([S]B = R + [k]A with S = k a), is refused for its small-order R.
TEST(VerifySignature, RefusesAnIdentityRThatSatisfiesTheEquation) {
    const TestSigner signer;
    unsigned char expanded[crypto_hash_sha512_BYTES];
    crypto_hash_sha512(expanded, signer.secret_key, 32);  // the seed half
    // These three steps are the Ed25519 clamping: the low three bits and the top bit are cleared
    // and bit 254 is set. The result is the secret scalar behind public_key.
    expanded[0] &= 248;
    expanded[31] &= 127;
    expanded[31] |= 64;
    // The reduction takes 64 bytes, so the scalar is extended with zeros. Reducing it modulo the
    // group order leaves its product with the base point unchanged.
    unsigned char wide[64]{};
    std::memcpy(wide, expanded, 32);
    unsigned char a[32];
    crypto_core_ed25519_scalar_reduce(a, wide);

    Signature forged{};
    forged[0] = 0x01;  // R: the identity
    crypto_hash_sha512_state state;
    crypto_hash_sha512_init(&state);
    // Ed25519 hashes R, the key and the message in this order. With another order k would differ
    // from the verifier's and the forged S would not fit.
    crypto_hash_sha512_update(&state, forged.data(), 32);
    crypto_hash_sha512_update(&state, signer.public_key.data(), 32);
    crypto_hash_sha512_update(&state, reinterpret_cast<const unsigned char*>(kPayload.data()),
                              kPayload.size());
    unsigned char k_wide[64];
    crypto_hash_sha512_final(&state, k_wide);
    unsigned char k[32];
    crypto_core_ed25519_scalar_reduce(k, k_wide);
    // The product is already reduced, so the canonical-scalar rule has no reason to refuse this S.
    crypto_core_ed25519_scalar_mul(forged.data() + 32, k, a);

    // The equation holds: [S]B equals [k]A.
    unsigned char sb[32], ka[32];
    // The noclamp functions are needed because clamping would change S and k and break the
    // equality.
    ASSERT_EQ(crypto_scalarmult_ed25519_base_noclamp(sb, forged.data() + 32), 0);
    ASSERT_EQ(crypto_scalarmult_ed25519_noclamp(ka, k, signer.public_key.data()), 0);
    ASSERT_EQ(std::memcmp(sb, ka, 32), 0);
    EXPECT_FALSE(verify_signature(kPayload, forged, signer.public_key));
}

TEST(ParseReleaseKey, AcceptsOnlyThirtyTwoBytesOfAGroupPoint) {
    const TestSigner signer;
    const std::string text = encode_base64(signer.public_key);
    // 32 bytes give 44 characters with one padding sign, so the 43-character text below lacks only
    // its padding.
    EXPECT_EQ(text.size(), 44u);
    EXPECT_EQ(parse_release_key(text), signer.public_key);
    EXPECT_EQ(parse_release_key("\n " + text + " \xE2\x80\x83"), signer.public_key);
    EXPECT_EQ(parse_release_key(""), std::nullopt);
    EXPECT_EQ(parse_release_key(text.substr(0, 43)), std::nullopt);
    EXPECT_EQ(parse_release_key(encode_base64(std::span(signer.public_key.data(), 31))),
              std::nullopt);
    // y = 2 has no x on the curve.
    EXPECT_EQ(parse_release_key(encode_base64(PublicKey{0x02})), std::nullopt);
}

}  // namespace
}  // namespace vantoli::signed_files
