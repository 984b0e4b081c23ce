// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window_state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vantoli::app {

// "Not checked yet." or "Last checked {when}." for LastUpdateCheck and the current time.
std::string last_check_phrase(std::optional<std::uint32_t> last_check, std::uint32_t now);
// The version line under the check button.
std::string version_line(bool has_release_key, const std::string& last_check);

// Shows the automatic-check choice from the registry, enables the choice and the check
// button only in a build with a release key, and fills the version line.
void refresh_updates_page(const SettingsWindowState& state);
// A click on one of the two automatic-check choices.
void on_update_choice_clicked(const SettingsWindowState& state);
// A click on "&Check now": the check runs on a worker thread that posts
// update::kCheckDoneMessage back to the window.
void on_check_now_clicked(const SettingsWindowState& state);
// The posted result: the status line, the page refreshed, and the update
// notice for a newer release.
void on_check_done(const SettingsWindowState& state);

}  // namespace vantoli::app
