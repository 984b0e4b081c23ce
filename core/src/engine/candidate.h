// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace vantoli {

// One entry of the candidate window.
struct Candidate {
    std::string text;       // what committing this entry inserts
    bool as_typed = false;  // the plain conversion of the typed keys

    bool operator==(const Candidate&) const = default;
};

}  // namespace vantoli
