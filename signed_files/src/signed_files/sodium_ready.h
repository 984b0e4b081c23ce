// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantoli::signed_files {

// libsodium's one-time set-up, done before its first use; safe to call again
// and from several threads.
bool sodium_ready();

}  // namespace vantoli::signed_files
