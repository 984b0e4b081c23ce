// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/schedule.h"

namespace vantoli::update {

bool check_due(std::optional<std::uint32_t> last_check, std::uint32_t now) {
    // The order test comes first because the unsigned subtraction would wrap.
    return !last_check || now < *last_check || now - *last_check >= kCheckInterval;
}

bool notice_due(std::optional<std::uint32_t> last_notice, std::uint32_t now, bool important) {
    // Strictly greater: 2'577'599 seconds is still quiet, 2'577'600 is due.
    return important || !last_notice || now < *last_notice ||
           now - *last_notice > kNoticeQuietPeriod;
}

}  // namespace vantoli::update
