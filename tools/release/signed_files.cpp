// SPDX-License-Identifier: GPL-3.0-or-later
#include "signed_files.h"

#include "json/strict_json.h"
#include "signed_files/envelope.h"
#include "signed_files/limits.h"
#include "signed_files/release.h"
#include "signed_files/sha256.h"
#include "signed_files/sodium_ready.h"
#include "signed_files/word_list.h"
#include "suggest/word_record.h"
#include "suggest/word_sources.h"
#include "text/utf8.h"

#include <sodium.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <set>
#include <stdexcept>

namespace vantoli::release {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

// Both ways to make a new key, generate and from_file_text, start here, so libsodium is ready
// before its random or signing functions are used. The move constructor needs no such test,
// because its source already passed it.
SecretKey::SecretKey() : seed_{} {
    if (!signed_files::sodium_ready())
        throw std::runtime_error("libsodium could not start");
}

// Wipes the source after copying, so that one object at a time holds the seed.
SecretKey::SecretKey(SecretKey&& other) noexcept : seed_{} {
    std::memcpy(seed_, other.seed_, sizeof seed_);
    sodium_memzero(other.seed_, sizeof other.seed_);
}

SecretKey::~SecretKey() {
    // An ordinary memset on an object about to die may be optimised away; sodium_memzero is not.
    sodium_memzero(seed_, sizeof seed_);
}

SecretKey SecretKey::generate() {
    SecretKey key;
    randombytes_buf(key.seed_, sizeof key.seed_);
    return key;
}

std::optional<SecretKey> SecretKey::from_file_text(std::string_view text) {
    SecretKey key;
    std::optional<std::string> bytes = signed_files::decode_base64(text, sizeof key.seed_);
    if (!bytes)
        return std::nullopt;
    // Relies on decode_base64 giving as many bytes as it was asked for. The decoded string is a
    // second copy of the seed, so it is wiped right after.
    std::memcpy(key.seed_, bytes->data(), sizeof key.seed_);
    sodium_memzero(bytes->data(), bytes->size());
    return key;
}

std::string SecretKey::file_text() const {
    return signed_files::encode_base64(std::span<const std::uint8_t>(seed_, sizeof seed_)) + "\n";
}

// The key pair follows entirely from the seed, so the same seed gives the same public key each
// time and nothing else has to be stored. The expanded secret key exists only on the stack and is
// wiped before returning.
signed_files::PublicKey SecretKey::public_key() const {
    signed_files::PublicKey pk{};
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(pk.data(), sk, seed_);
    sodium_memzero(sk, sizeof sk);
    return pk;
}

std::string SecretKey::sign_envelope(std::string_view payload) const {
    signed_files::PublicKey pk{};
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(pk.data(), sk, seed_);
    signed_files::Signature sig{};
    // Signs the payload's exact bytes, before any JSON escaping. The length pointer may be null
    // because a detached signature has a fixed size.
    crypto_sign_detached(sig.data(), nullptr,
                         reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
                         sk);
    sodium_memzero(sk, sizeof sk);
    Json envelope;
    // The payload goes in as a JSON string, not as a nested object: unescaping gives back the very
    // bytes that were signed, whereas writing an object out again could change spacing or order.
    envelope["payload"] = std::string(payload);
    envelope["signature"] = signed_files::encode_base64(sig);
    return envelope.dump() + "\n";
}

Result<std::string> update_payload(std::string_view description, std::string_view installer) {
    const std::optional<Json> doc = json::parse_strict(description).value;
    if (!doc || !doc->is_object())
        return Result<std::string>::failed("the release description is not a JSON object");
    static const std::set<std::string> kKnown = {"version",       "published", "summary",
                                                 "installer_url", "notes_url", "important"};
    // Only known names are copied below, so a misspelt "importent" would otherwise vanish
    // silently. This also refuses a description that brings its own "installer_size" or
    // "installer_sha256".
    for (const auto& [name, value] : doc->items()) {
        if (!kKnown.contains(name))
            return Result<std::string>::failed("the release description has an unknown member \"" +
                                               name + "\"");
    }
    Json payload;
    payload["product"] = std::string(signed_files::kProductName);
    payload["channel"] = std::string(signed_files::kChannel);
    // Only presence and type are checked here; the contents are judged by read_release at the end.
    for (const char* name : {"version", "published", "summary", "installer_url"}) {
        const auto it = doc->find(name);
        if (it == doc->end() || !it->is_string())
            return Result<std::string>::failed(
                std::string("the release description needs the text \"") + name + "\"");
        payload[name] = *it;
    }
    // Hash and size come from the same installer bytes, so they cannot disagree with each other.
    payload["installer_sha256"] = signed_files::sha256_hex(installer);
    payload["installer_size"] = installer.size();
    const auto notes = doc->find("notes_url");
    if (notes == doc->end() || !notes->is_string())
        return Result<std::string>::failed("the release description needs the text \"notes_url\"");
    payload["notes_url"] = *notes;
    const auto important = doc->find("important");
    // When absent, the member is left out of the payload and not written as false.
    if (important != doc->end()) {
        if (!important->is_boolean())
            return Result<std::string>::failed("\"important\" must be true or false");
        payload["important"] = *important;
    }
    if (installer.empty())
        return Result<std::string>::failed("the installer is empty");
    // sign_update already reads the installer under this limit; the test keeps the rule for other
    // callers.
    if (installer.size() > signed_files::kInstallerLimit) {
        return Result<std::string>::failed("the installer is " + with_thousands(installer.size()) +
                                           " bytes, over the settings program's limit of " +
                                           with_thousands(signed_files::kInstallerLimit) +
                                           " bytes");
    }
    std::string text = payload.dump();
    // Reads the very text that is returned, so what was checked is what gets signed.
    const Result<signed_files::Release> check = signed_files::read_release(text);
    if (!check.value)
        return Result<std::string>::failed("the program would refuse this release: " + check.error);
    return {std::move(text), {}};
}

Result<std::string> signed_file(const SecretKey& key, const std::string& payload,
                                std::uint64_t limit, std::string_view what) {
    std::string envelope = key.sign_envelope(payload);
    // Opened with the public half of the same key: this shows that signature and escaping survive
    // the round trip, not which key a given program was built with.
    const Result<std::string> opened = signed_files::open_envelope(envelope, key.public_key());
    if (!opened.value || *opened.value != payload)
        return Result<std::string>::failed("the signed file does not read back");
    // The limit applies to the envelope, which outgrows its payload: every quote gains a
    // backslash, so the 7 bytes of {"a":1} take 9, and the signature is added.
    if (envelope.size() > limit) {
        return Result<std::string>::failed(
            "the " + std::string(what) + " would be " + with_thousands(envelope.size()) +
            " bytes, over the settings program's limit of " + with_thousands(limit) + " bytes");
    }
    return {std::move(envelope), {}};
}

std::string with_thousands(std::uint64_t number) {
    const std::string digits = std::to_string(number);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Puts a comma where the digits left are a multiple of three: in 65536 that is at i = 2,
        // giving "65,536". The test for i > 0 keeps "209" from becoming ",209".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

Result<std::string> word_list_payload(std::string_view starter_csv, std::uint32_t version,
                                      std::string_view published) {
    // Comes first because dump throws on invalid UTF-8; here the user gets a plain reason instead.
    if (!is_valid_utf8(starter_csv) || !is_valid_utf8(published))
        return Result<std::string>::failed("the text is not valid UTF-8");
    if (!check_starter_list(starter_csv)) {
        return Result<std::string>::failed(
            "the starter list is not valid (header, a row or a repeated word)");
    }
    if (version < signed_files::kFirstListVersion || version > signed_files::kLastListVersion)
        return Result<std::string>::failed("the version must lie from 2026010100 to 2099123123");
    // An equal version is refused too, not just a lower one.
    if (version <= builtin_words_version()) {
        return Result<std::string>::failed("the version must be above the built-in list's " +
                                           std::string(BUILTIN_WORDS_VERSION));
    }
    Json payload;
    payload["product"] = std::string(signed_files::kProductName);
    payload["kind"] = "words";
    payload["format"] = 1;
    payload["version"] = version;
    payload["published"] = std::string(published);
    // Taken over the CSV's own bytes, not their escaped form in the payload, so it matches the
    // string a JSON reader gets back.
    payload["sha256"] = signed_files::sha256_hex(starter_csv);
    payload["starter_words"] = std::string(starter_csv);
    std::string text = payload.dump();
    // read_word_list gives no reason when it fails, hence the general message; the tests above
    // name the likelier mistakes.
    const std::optional<signed_files::WordList> list = signed_files::read_word_list(text);
    if (!list || !signed_files::word_list_installable(*list, std::nullopt))
        return Result<std::string>::failed("the program would refuse this word list");
    return {std::move(text), {}};
}

}  // namespace vantoli::release
