// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <exception>

namespace vantoli::fcitx5 {

// Runs `action`; a failure is reported and swallowed, so that Fcitx, and
// every program it serves, keeps running.
template <typename Result, typename Action>
Result guarded(Result fallback, Action action) noexcept {
    try {
        return action();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantoli: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "vantoli: unknown failure\n");
    }
    return fallback;
}

template <typename Action>
void guarded(Action action) noexcept {
    guarded(0, [&] {
        action();
        return 0;
    });
}

}  // namespace vantoli::fcitx5
