// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vantoli {

// A value, or a short failure text that says why there is none. Readers and
// checks return it instead of throwing; the caller words the failure inside
// its own sentence.
template <typename T>
struct Result {
    std::optional<T> value;
    std::string error;

    static Result failed(std::string text) { return {std::nullopt, std::move(text)}; }
    explicit operator bool() const { return value.has_value(); }
};

}  // namespace vantoli
