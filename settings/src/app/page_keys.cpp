// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_keys.h"

#include "app/control_table.h"

#include <windows.h>

namespace vantoli::app {

// Turns a page key into a step of +1 or -1 and applies that step to the page list's selection,
// wrapping at both ends.
std::optional<int> page_step(unsigned virtual_key, bool shift) {
    switch (virtual_key) {
        case VK_NEXT:
            return 1;
        case VK_PRIOR:
            return -1;
        case VK_TAB:
            return shift ? -1 : 1;
        default:
            return std::nullopt;
    }
}

int page_after(int current, int step) {
    // From page 0, step -1 leaves the remainder -1, which becomes 4; from page 4, step +1 gives 5
    // % 5 = 0.
    const int page = (current < 1 ? step : current + step) % kPageCount;
    return page < 0 ? page + kPageCount : page;
}

}  // namespace vantoli::app
