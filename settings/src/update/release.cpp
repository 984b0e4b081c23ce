/*
 * Turns the text of a release record into a Release or a failure text. read_record settles which
 * members are present and of what type; the values are then checked in turn, product and channel
 * first, then the two addresses, then hash, size and version. The first check that fails decides
 * the text. No signature is checked here.
 */
#include "update/release.h"

#include "update/json_record.h"
#include "update/version.h"

#include "net/address.h"

#include <algorithm>

namespace vantoli::update {

bool is_sha256_text(std::string_view text) {
    // Upper-case digits are refused: installer_matches compares hashes as plain text, where case
    // counts.
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

Result<Release> read_release(std::string_view payload) {
    using enum FieldType;
    const auto fields = read_record(payload, {
                                                 {"product", String},
                                                 {"channel", String},
                                                 {"version", String},
                                                 {"published", String},
                                                 {"summary", String},
                                                 {"installer_url", String},
                                                 {"installer_sha256", String},
                                                 {"installer_size", Unsigned64},
                                                 {"notes_url", String},
                                                 {"important", Boolean, false},
                                             });
    if (!fields)
        return Result<Release>::failed(std::string(kReleaseNotReadable));
    const std::vector<FieldValue>& f = *fields;
    // The indexes follow the field list above and the braces follow the member order of Release,
    // so a change to one needs the same change in the others.
    Release r{f[0].text, f[1].text, f[2].text,   f[3].text, f[4].text,
              f[5].text, f[6].text, f[7].number, f[8].text, f[9].flag};

    if (r.product != kProductName || r.channel != kChannel)
        return Result<Release>::failed(std::string(kOtherProduct));
    if (!net::address_allowed(r.installer_url) || !net::address_allowed(r.notes_url))
        return Result<Release>::failed(std::string(kNotHttps));
    if (!is_sha256_text(r.installer_sha256) || r.installer_size == 0 || !parse_version(r.version)) {
        return Result<Release>::failed(std::string(kReleaseNotReadable));
    }
    return {std::move(r), {}};
}

}  // namespace vantoli::update
