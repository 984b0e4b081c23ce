// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string_view>

// Named sets of characters. The two white-space sets differ on purpose: the
// word files follow Unicode's White_Space property, while Romanized text is
// split into tokens at white space without U+0085 but with U+FEFF (a stray
// byte-order mark between words separates them).
namespace vantoli {

// Tab, line feed, vertical tab, form feed, carriage return and space.
constexpr bool is_ascii_white_space(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D);
}

// Unicode's White_Space property.
constexpr bool is_unicode_white_space(char32_t c) {
    // Nearly every character is ASCII, which needs two comparisons at most.
    if (c < 0x80)
        return is_ascii_white_space(c);
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// What separates tokens of Romanized text (web and mail addresses are
// recognised per token): White_Space without U+0085, plus U+FEFF.
constexpr bool is_token_separator(char32_t c) {
    if (c < 0x80)
        return is_ascii_white_space(c);
    return (c != 0x85 && is_unicode_white_space(c)) || c == 0xFEFF;
}

constexpr bool is_ascii_digit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
constexpr bool is_ascii_upper(char32_t c) {
    return c >= U'A' && c <= U'Z';
}
constexpr bool is_ascii_lower(char32_t c) {
    return c >= U'a' && c <= U'z';
}
constexpr bool is_ascii_letter(char32_t c) {
    return is_ascii_upper(c) || is_ascii_lower(c);
}
constexpr char32_t ascii_lower(char32_t c) {
    return is_ascii_upper(c) ? c + 32 : c;
}

// True for a non-empty text of ASCII letters only.
constexpr bool all_ascii_letters(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return is_ascii_letter(static_cast<unsigned char>(c));
    });
}

// True for a non-empty text of lower-case ASCII letters only.
constexpr bool all_ascii_lower(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return is_ascii_lower(static_cast<unsigned char>(c));
    });
}

}  // namespace vantoli
