/*
 * Reports libsodium's set-up: sodium_init gives 0 at first, 1 when already done and -1 on failure.
 */
#include "update/sodium_ready.h"

#include <sodium.h>

namespace vantoli::update {

bool sodium_ready() {
    return sodium_init() >= 0;
}

}  // namespace vantoli::update
