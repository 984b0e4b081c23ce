#pragma once

#include <optional>
#include <string>

namespace vantoli::update {

// A value, or the short lower-case failure text that the caller shows inside
// its own sentence.
template <typename T>
struct Result {
    std::optional<T> value;
    std::string failure;

    static Result failed(std::string text) { return {std::nullopt, std::move(text)}; }
};

}  // namespace vantoli::update
