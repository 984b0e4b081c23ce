/*
 * Parses the build's key text anew on each call, giving none when the text is refused.
 */
#include "update/build_settings.h"

namespace vantoli::update {

std::optional<PublicKey> load_release_key() {
    return parse_release_key(release_key_text());
}

}  // namespace vantoli::update
