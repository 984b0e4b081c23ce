// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace vantoli {

// The values are the numbers the registry stores.
enum class TypingMode : std::uint8_t { Romanized = 0, Traditional = 1, Preeti = 2 };
enum class RomanScheme : std::uint8_t { Standard = 0, Classic = 1 };

constexpr std::uint32_t stored_number(TypingMode mode) {
    return static_cast<std::uint32_t>(mode);
}
constexpr std::uint32_t stored_number(RomanScheme scheme) {
    return static_cast<std::uint32_t>(scheme);
}

// The six typing settings, read and written together by both programs.
struct TypingSettings {
    TypingMode mode = TypingMode::Romanized;
    RomanScheme scheme = RomanScheme::Standard;
    bool suggestions = true;
    bool space_as_typed = false;
    std::uint8_t suggestion_count = 5;  // 3 to 9
    bool learn = true;

    bool operator==(const TypingSettings&) const = default;
};

// The stored registry numbers (absent when missing, of another type or
// unreadable), in the order Mode, Scheme, Suggestions, SpaceAsTyped,
// SuggestionCount, Learn.
struct StoredTypingValues {
    std::optional<std::uint32_t> mode{};
    std::optional<std::uint32_t> scheme{};
    std::optional<std::uint32_t> suggestions{};
    std::optional<std::uint32_t> space_as_typed{};
    std::optional<std::uint32_t> suggestion_count{};
    std::optional<std::uint32_t> learn{};
};

// Applies the read rules: anything absent or out of range reads as its default.
TypingSettings typing_settings_from(const StoredTypingValues& stored);

}  // namespace vantoli
