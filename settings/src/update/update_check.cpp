// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/update_check.h"

#include "update/build_settings.h"
#include "update/program_version.h"

#include "net/fetch.h"
#include "signed_files/limits.h"
#include "store/settings_write.h"

namespace vantoli::update {

// Runs one check from key to verdict: without a release key it stops before any network use, a
// failed fetch returns its error, and a body that arrived is judged with the key.
CheckOutcome check_for_update() {
    const std::optional<signed_files::PublicKey> key = load_release_key();
    if (!key)
        return NoReleaseKey{};
    Result<std::string> body =
        net::fetch(update_file_address(site_host(), kProgramVersion),
                   signed_files::kUpdateFileLimit, fetch_time_allowed(net::kSignedFileTime));
    if (!body.value)
        return FetchFailed{std::move(body.error)};
    // Stored before the verdict, so a rejected file still moves the time on while a failed fetch
    // leaves it.
    store::write_dword(store::kLastUpdateCheck, store::now_unix_seconds());
    return judge_update_file(*body.value, *key);
}

}  // namespace vantoli::update
