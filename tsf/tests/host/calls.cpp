// SPDX-License-Identifier: GPL-3.0-or-later
#include "calls.h"

#include <algorithm>

namespace vantoli::tsf::host {

// Per thread, as the framework is: the threads of one test record and fail
// their own calls.
Calls& calls() {
    thread_local Calls instance;
    return instance;
}

bool Calls::fails(std::string_view name) {
    // Outside every ServiceScope the call is the host's own: nothing is logged and no fault or
    // action applies.
    if (depth_ == 0)
        return false;
    log_.emplace_back(name);
    if (const auto it = next_actions_.find(name); it != next_actions_.end()) {
        // Moved out and erased before it runs, so the action may call `name` again or register a
        // new action without touching this entry.
        const std::function<void()> action = std::move(it->second);
        next_actions_.erase(it);
        action();
    }
    // The log size is the number of the call, 1 for the first. A `fail_number_` of 0 therefore
    // matches no call.
    const bool fail = static_cast<int>(log_.size()) == fail_number_ ||
                      failing_names_.find(name) != failing_names_.end();
    if (fail) {
        failed_any_ = true;
        if (on_fault_)
            on_fault_();
    }
    return fail;
}

void Calls::reset() {
    // `depth_` is left alone, because a ServiceScope that is still alive will decrement it later.
    fail_number_ = 0;
    failed_any_ = false;
    failing_names_.clear();
    next_actions_.clear();
    on_fault_ = nullptr;
    log_.clear();
}

void Calls::on_next(std::string name, std::function<void()> action) {
    next_actions_.emplace(std::move(name), std::move(action));
}

int Calls::count(std::string_view name) const {
    return static_cast<int>(std::count(log_.begin(), log_.end(), name));
}

}  // namespace vantoli::tsf::host
