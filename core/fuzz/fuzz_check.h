// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>

namespace vantoli::fuzz {

// A broken invariant ends the run like a crash, so libFuzzer saves the input.
inline void check(bool ok, const char* invariant) {
    if (ok)
        return;
    std::fprintf(stderr, "broken invariant: %s\n", invariant);
    std::abort();
}

}  // namespace vantoli::fuzz
