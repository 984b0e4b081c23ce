// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/notice_text.h"

namespace vantoli::update {

std::string notice_title(const signed_files::Release& release) {
    // The flag changes only the wording; both titles name the version on offer.
    if (release.important)
        return "Important update: Vantoli " + release.version;
    return "Vantoli " + release.version + " is ready";
}

// Takes the installed version, not the one on offer.
std::string notice_third_line(std::string_view program_version) {
    return "You have version " + std::string(program_version) +
           ". Installing asks for administrator permission; programs that are open may need a "
           "restart.";
}

// `host` goes in as given, with a full stop right behind it.
std::string installer_not_started_text(std::string_view host) {
    return "The installer did not start. Try again, or download it from " + std::string(host) + ".";
}

}  // namespace vantoli::update
