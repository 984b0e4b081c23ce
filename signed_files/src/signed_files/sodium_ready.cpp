// SPDX-License-Identifier: GPL-3.0-or-later
#include "signed_files/sodium_ready.h"

#include <sodium.h>

namespace vantoli::signed_files {

bool sodium_ready() {
    // A repeated call gives 1, so only a negative result is failure.
    return sodium_init() >= 0;
}

}  // namespace vantoli::signed_files
