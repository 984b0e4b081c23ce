// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/result.h"

#include <stdexcept>

namespace vantoli {

// A defect in data compiled into the program (never caused by the user). The
// process-wide accessors throw it; the text service catches it at its COM
// boundary like any other failure.
class InternalError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// The tables parsed from one embedded file, or an InternalError with the text
// naming the condition that failed and the reader's description.
template <typename T>
const T& value_or_throw(const Result<T>& parsed) {
    if (!parsed)
        throw InternalError(parsed.error);
    return *parsed.value;
}

}  // namespace vantoli
