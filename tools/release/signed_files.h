// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/result.h"
#include "signed_files/envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the release tool signs: the payloads of the update file and the word
// list file, their envelopes, and the secret key they are signed with.
namespace vantoli::release {

// A secret key: the 32-byte Ed25519 seed; wiped when dropped.
class SecretKey {
  public:
    static SecretKey generate();
    // The seed as the key file holds it (standard Base64), or none.
    static std::optional<SecretKey> from_file_text(std::string_view text);

    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;
    SecretKey(SecretKey&& other) noexcept;
    ~SecretKey();

    std::string file_text() const;
    signed_files::PublicKey public_key() const;
    std::string sign_envelope(std::string_view payload) const;

  private:
    SecretKey();
    unsigned char seed_[32];
};

// The update file's payload from a release description (JSON object with
// version, published, summary, installer_url, notes_url and optionally
// important) and the installer's bytes; or the reason it cannot be made.
Result<std::string> update_payload(std::string_view description, std::string_view installer);
Result<std::string> word_list_payload(std::string_view starter_csv, std::uint32_t version,
                                      std::string_view published);

// The signed file for `payload`, read back with the program's own rules, or
// why the program would refuse it: it does not open with the key, or it is
// larger than `limit`, the most the program downloads of it (`what` names it).
Result<std::string> signed_file(const SecretKey& key, const std::string& payload,
                                std::uint64_t limit, std::string_view what);

// "209,715,200": a byte count as the messages show it.
std::string with_thousands(std::uint64_t number);

}  // namespace vantoli::release
