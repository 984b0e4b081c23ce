// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace vantoli::app {

// The page step of a key pressed with Ctrl held: Page Down and Tab +1, Page Up and
// Shift+Tab -1; none for any other key.
std::optional<int> page_step(unsigned virtual_key, bool shift);
// The page after `step` from the page list's selection `current` (below 1 counts as the
// first page), wrapping around the five pages.
int page_after(int current, int step);

}  // namespace vantoli::app
