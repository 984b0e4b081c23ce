// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signed_files/envelope.h"
#include "signed_files/release.h"

#include <string>
#include <string_view>
#include <variant>

// What one update check found, and how each finding reads on the Updates page.
namespace vantoli::update {

struct NewerRelease {
    signed_files::Release release;
};
struct UpToDate {};
struct FetchFailed {
    std::string failure;
};
struct FileRejected {
    std::string failure;
};
struct NoReleaseKey {};

using CheckOutcome = std::variant<NewerRelease, UpToDate, FetchFailed, FileRejected, NoReleaseKey>;

// The outcome for an update file that arrived: its envelope opened with the
// key, its release read and compared with the program's own version.
CheckOutcome judge_update_file(std::string_view body, const signed_files::PublicKey& key);

// The exit code of the unattended modes: 0, 5, 2, 3 or 6 in the order above.
int exit_code_of(const CheckOutcome& outcome);

// The Updates page's status line after a manual check; `host` names the site.
std::string status_text(const CheckOutcome& outcome, std::string_view host);

// "https://" + host + "/desktop/update.json?v=" + version (digits, "." and
// "-" only) + "&i=7".
std::string update_file_address(std::string_view host, std::string_view program_version);
std::string word_list_address(std::string_view host);

}  // namespace vantoli::update
