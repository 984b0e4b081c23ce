// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/build_settings.h"

namespace vantoli::update {

// Parses the key text anew on each call; nothing is cached here.
std::optional<signed_files::PublicKey> load_release_key() {
    return signed_files::parse_release_key(release_key_text());
}

}  // namespace vantoli::update
