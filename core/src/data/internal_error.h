#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace vantoli {

// A defect in data compiled into the program (never caused by the user). The
// process-wide accessors throw it; the text service catches it at its COM
// boundary like any other failure.
class InternalError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// The outcome of parsing one embedded file: the tables, or the internal-error
// text naming the condition that failed and the reader's description.
template <typename T>
struct Parsed {
    std::optional<T> value;
    std::string error;

    const T& value_or_throw() const {
        if (!value)
            throw InternalError(error);
        return *value;
    }
};

}  // namespace vantoli
