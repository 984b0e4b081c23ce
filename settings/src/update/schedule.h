// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

// When the background check runs and when it announces a release again.
namespace vantoli::update {

inline constexpr std::uint32_t kCheckInterval = 590'400;        // 6 days 20 hours
inline constexpr std::uint32_t kNoticeQuietPeriod = 2'577'599;  // 29 days 20 hours less 1 s

// Due unless the last check is at most `now` and less than the interval ago; a
// clock set back before the stored time counts as due.
bool check_due(std::optional<std::uint32_t> last_check, std::uint32_t now);

// An important release is always announced; another one only after the quiet
// period since the last notice (or when the clock went back).
bool notice_due(std::optional<std::uint32_t> last_notice, std::uint32_t now, bool important);

}  // namespace vantoli::update
