// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/installer_file.h"

#include "signed_files/sha256.h"

namespace vantoli::update {

std::string installer_file_name(std::string_view version) {
    std::string name = "Vantoli-Setup-";
    for (const char c : version) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.') {
            name += c;
        }
    }
    return name + ".exe";
}

bool installer_matches(std::string_view body, const signed_files::Release& release) {
    return body.size() == release.installer_size &&
           signed_files::sha256_hex(body) == release.installer_sha256;
}

}  // namespace vantoli::update
