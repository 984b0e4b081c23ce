#pragma once

namespace vantoli {

// The whitespace set that splits Romanized text into tokens (web and mail
// addresses are recognised per token). U+0085 is deliberately not in it.
constexpr bool is_token_space(char32_t c) {
    // Nearly every character is ASCII, which needs two comparisons at most.
    if (c < 0x80)
        return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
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

}  // namespace vantoli
