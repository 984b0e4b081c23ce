// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantoli {

// Unicode scalar values of a UTF-8 text. Invalid sequences become U+FFFD, one
// per offending byte, so callers that need strictness check first.
std::u32string decode_utf8(std::string_view text);
// The same into `out`, replacing what it held (and reusing its memory).
void decode_utf8(std::string_view text, std::u32string& out);

// The scalar value starting at byte `i` and its length in bytes; an invalid
// sequence gives U+FFFD with length 1.
char32_t decode_at(std::string_view text, std::size_t i, std::size_t& length);

// Writes the UTF-8 bytes of `c` at `put` and returns the end; at most 4 bytes.
// Inline: the converters call it for every character they write.
inline char* put_utf8(char* put, char32_t c) {
    const auto v = static_cast<std::uint32_t>(c);
    const auto byte = [](std::uint32_t b) { return static_cast<char>(b); };
    if (v < 0x80) {
        *put++ = byte(v);
    } else if (v < 0x800) {
        *put++ = byte(0xC0u | (v >> 6));
        *put++ = byte(0x80u | (v & 0x3Fu));
    } else if (v < 0x10000) {
        *put++ = byte(0xE0u | (v >> 12));
        *put++ = byte(0x80u | ((v >> 6) & 0x3Fu));
        *put++ = byte(0x80u | (v & 0x3Fu));
    } else {
        *put++ = byte(0xF0u | (v >> 18));
        *put++ = byte(0x80u | ((v >> 12) & 0x3Fu));
        *put++ = byte(0x80u | ((v >> 6) & 0x3Fu));
        *put++ = byte(0x80u | (v & 0x3Fu));
    }
    return put;
}
void append_utf8(std::string& out, char32_t c);
void append_utf8(std::string& out, std::u32string_view text);
std::string encode_utf8(std::u32string_view text);

// The position of the first byte at or after `i` that is not ASCII, or the
// size of the text; eight bytes at a time.
std::size_t skip_ascii(std::string_view text, std::size_t i);

// True when the text is well-formed UTF-8 (no overlongs, surrogates or values
// above U+10FFFF).
bool is_valid_utf8(std::string_view text);

}  // namespace vantoli
