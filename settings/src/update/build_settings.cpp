// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/build_settings.h"

namespace vantoli::update {

// Hands out the host and key text fixed by build macros, and passes fetch times through unchanged.
std::string_view site_host() {
    return VANTOLI_SITE_HOST;
}

std::string_view release_key_text() {
    return VANTOLI_RELEASE_KEY;
}

std::chrono::milliseconds fetch_time_allowed(std::chrono::milliseconds wanted) {
    return wanted;
}

}  // namespace vantoli::update
