// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/installer_file.h"

#include "signed_files/sha256.h"
#include "signed_files/version.h"

namespace vantoli::update {

std::string installer_file_name(std::string_view version) {
    std::string name = "Vantoli-Setup-";
    for (const char c : version) {
        // Other characters are dropped, not replaced: "1.2.0-rc_1" gives
        // "Vantoli-Setup-1.2.0-rc1.exe".
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.') {
            name += c;
        }
    }
    return name + ".exe";
}

bool is_spent_installer(std::string_view file_name, std::string_view installed) {
    constexpr std::string_view kStart = "Vantoli-Setup-";
    constexpr std::string_view kEnd = ".exe";
    // The length must exceed 14 + 4, so "Vantoli-Setup-.exe" is refused and the subtraction below
    // cannot wrap.
    if (file_name.size() <= kStart.size() + kEnd.size() || !file_name.starts_with(kStart) ||
        !file_name.ends_with(kEnd)) {
        return false;
    }
    const auto version = signed_files::parse_version(
        file_name.substr(kStart.size(), file_name.size() - kStart.size() - kEnd.size()));
    const auto program = signed_files::parse_version(installed);
    // If either version cannot be parsed the answer is false, so the caller keeps the file.
    return version && program && !signed_files::is_newer(*version, *program);
}

bool installer_matches(std::string_view body, const signed_files::Release& release) {
    // The size is compared first, so a body of the wrong length is never hashed.
    return body.size() == release.installer_size &&
           signed_files::sha256_hex(body) == release.installer_sha256;
}

}  // namespace vantoli::update
