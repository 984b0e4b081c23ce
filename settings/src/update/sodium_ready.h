#pragma once

namespace vantoli::update {

// libsodium's one-time set-up, done before its first use; safe to call again
// and from several threads.
bool sodium_ready();

}  // namespace vantoli::update
