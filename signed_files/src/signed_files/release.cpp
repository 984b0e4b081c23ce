// SPDX-License-Identifier: GPL-3.0-or-later
#include "signed_files/release.h"

#include "signed_files/address.h"
#include "signed_files/version.h"

#include "json/strict_json.h"

#include <algorithm>

namespace vantoli::signed_files {

// Reads the payload of an update file into a Release and refuses it when its values break the
// rules. read_release first maps the JSON members, then checks the product and channel, the
// addresses, and last the hash, size and version; the first group that fails chooses the error
// text. It checks no signature, so the payload must come from an opened envelope.
bool is_sha256_text(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

Result<Release> read_release(std::string_view payload) {
    // In the order of the array form.
    static constexpr std::string_view kMembers[] = {
        "product",       "channel",          "version",        "published", "summary",
        "installer_url", "installer_sha256", "installer_size", "notes_url", "important"};
    vantoli::Result<Release> read = json::read_document(
        payload,
        [](const json::Record& f) {
            return Release{.product = f.string("product"),
                           .channel = f.string("channel"),
                           .version = f.string("version"),
                           .published = f.string("published"),
                           .summary = f.string("summary"),
                           .installer_url = f.string("installer_url"),
                           .installer_sha256 = f.string("installer_sha256"),
                           .installer_size = f.unsigned64("installer_size"),
                           .notes_url = f.string("notes_url"),
                           .important = f.boolean_or("important", false)};
        },
        kMembers);
    // The parser's own message is dropped for one fixed text.
    if (!read.value)
        return Result<Release>::failed(std::string(kReleaseNotReadable));
    Release& r = *read.value;

    // Tested first, so a file for another product is reported as that even when its other values
    // are wrong too.
    if (r.product != kProductName || r.channel != kChannel)
        return Result<Release>::failed(std::string(kOtherProduct));
    if (!address_allowed(r.installer_url) || !address_allowed(r.notes_url))
        return Result<Release>::failed(std::string(kNotHttps));
    // parse_version serves only as a test here: "1.2" fails for want of a third number, and the
    // Release keeps the version as text.
    if (!is_sha256_text(r.installer_sha256) || r.installer_size == 0 || !parse_version(r.version)) {
        return Result<Release>::failed(std::string(kReleaseNotReadable));
    }
    return {std::move(r), {}};
}

}  // namespace vantoli::signed_files
