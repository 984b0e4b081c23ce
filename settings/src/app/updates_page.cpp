// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/updates_page.h"

#include "app/build_settings.h"
#include "app/control_ids.h"
#include "notify/notice_window.h"
#include "store/settings_write.h"
#include "update/build_settings.h"
#include "update/manual_check.h"
#include "update/result_slots.h"

namespace vantoli::app {

// Keeps the Updates page in step with the store and runs the manual check from it. The page is
// redrawn from the registry each time, so a choice is written first and then shown. A manual check
// has two halves: the click disables the button and starts the check, and on_check_done later
// collects the status text and a possible release, then opens the notice for it.
std::string last_check_phrase(std::optional<std::uint32_t> last_check, std::uint32_t now) {
    if (!last_check)
        return "Not checked yet.";
    // The values are unsigned, so a check time ahead of the clock would wrap to a huge age; it
    // counts as 0 and reads "less than an hour ago".
    const std::uint32_t s = now > *last_check ? now - *last_check : 0;
    std::string when;
    // Whole units are rounded down: 7200 seconds give "2 hours ago", 90000 give "yesterday" and
    // 200000 give "2 days ago".
    if (s < 3600)
        when = "less than an hour ago";
    else if (s < 7200)
        when = "an hour ago";
    else if (s < 86400)
        when = std::to_string(s / 3600) + " hours ago";
    else if (s < 172800)
        when = "yesterday";
    else
        when = std::to_string(s / 86400) + " days ago";
    return "Last checked " + when + ".";
}

std::string version_line(bool has_release_key, const std::string& last_check) {
    const std::string version(kProgramVersion);
    if (!has_release_key)
        return "This is version " + version +
               ". This build cannot check for updates (it was made without the release key).";
    return "This is version " + version + ". " + last_check;
}

void refresh_updates_page(const SettingsWindowState& state) {
    // A missing value counts as on, so automatic checks are the default until the user turns them
    // off.
    const bool automatic = store::read_dword(store::kUpdateCheck).value_or(1) != 0;
    set_checked(state, id::kUpdatesAsk, automatic);
    set_checked(state, id::kUpdatesOff, !automatic);

    const bool has_key = update::load_release_key().has_value();
    for (std::uint16_t control : {id::kUpdatesAsk, id::kUpdatesOff, id::kCheckNow})
        set_enabled(state, control, has_key);

    const std::string phrase =
        last_check_phrase(store::read_dword(store::kLastUpdateCheck), store::now_unix_seconds());
    set_control_text(state, id::kVersionLine, version_line(has_key, phrase));
}

void on_update_choice_clicked(const SettingsWindowState& state) {
    store::write_dword(store::kUpdateCheck, is_checked(state, id::kUpdatesAsk) ? 1 : 0);
    refresh_updates_page(state);
}

void on_check_now_clicked(const SettingsWindowState& state) {
    set_enabled(state, id::kCheckNow, false);
    set_control_text(state, id::kCheckStatus, "Checking…");
    // If the check cannot start, the status and button are put back here.
    if (!update::start_manual_check(state.window)) {
        set_control_text(state, id::kCheckStatus, "");
        set_enabled(state, id::kCheckNow, true);
    }
}

void on_check_done(const SettingsWindowState& state) {
    set_control_text(state, id::kCheckStatus, update::take_check_text().value_or(""));
    set_enabled(state, id::kCheckNow, true);
    // This comes after the button is enabled, so the release key has the last word on its state,
    // and the line with the last check time is renewed.
    refresh_updates_page(state);
    // The release is moved into the notice, and nothing opens when none was found.
    if (std::optional<signed_files::Release> release = update::take_found_release())
        notify::show_update_notice(std::move(*release), false);
}

}  // namespace vantoli::app
