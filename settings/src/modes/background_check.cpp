// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/background_check.h"

#include "notify/notice_window.h"
#include "store/settings_write.h"
#include "update/schedule.h"
#include "update/update_check.h"
#include "update/word_feed.h"

namespace vantoli::modes {

// Goes through early returns (switched off, not due, nothing newer, notice not due) before it
// blocks on a notice.
void run_background_check() {
    // An absent value does not equal 0, so the check runs until it is switched off.
    if (store::read_dword(store::kUpdateCheck) == 0u)
        return;
    if (!update::check_due(store::read_dword(store::kLastUpdateCheck), store::now_unix_seconds()))
        return;
    update::CheckOutcome outcome = update::check_for_update();
    update::update_word_list();
    auto* newer = std::get_if<update::NewerRelease>(&outcome);
    if (newer == nullptr)
        return;
    const std::uint32_t now = store::now_unix_seconds();
    if (!update::notice_due(store::read_dword(store::kLastUpdateNotice), now,
                            newer->release.important))
        return;
    // Written before the notice is shown, so a notice that fails to open still counts.
    store::write_dword(store::kLastUpdateNotice, now);
    if (notify::show_update_notice(std::move(newer->release), true))
        notify::run_notice_loop();
}

}  // namespace vantoli::modes
