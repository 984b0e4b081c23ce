// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf8.h"

#include <cstdint>
#include <cstring>

namespace vantoli {
namespace {

// Converts between UTF-8 and scalar values, with sequence_length as the single judge of what is
// well formed. The decoders turn a 0 from it into one U+FFFD and move on by one byte, while
// is_valid_utf8 stops at the first 0. Encoding goes through put_utf8 into space sized beforehand.
constexpr char32_t kReplacement = 0xFFFD;

// Length of the well-formed sequence starting at `i`, or 0 when it is invalid.
std::size_t sequence_length(std::string_view s, std::size_t i, char32_t& value) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t b0 = byte(i);
    if (b0 < 0x80) {
        value = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t v = 0;
    char32_t min = 0;
    // C0 and C1 could only start overlong forms of ASCII, and F5 upwards would pass U+10FFFF, so
    // neither is accepted as a lead byte.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        v = b0 & 0x1Fu;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        v = b0 & 0x0Fu;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        v = b0 & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is invalid rather than read past it.
    if (i + len > s.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const std::uint8_t b = byte(i + k);
        if ((b & 0xC0u) != 0x80u)
            return 0;
        v = (v << 6) | (b & 0x3Fu);
    }
    // The lead byte alone does not exclude everything: E0 80 80 decodes to 0, below the minimum
    // 0x800, and ED A0 80 decodes to the surrogate 0xD800.
    if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    value = v;
    return len;
}

}  // namespace

// The caller must pass `i` below the size of the text, because the first byte is read without a
// check.
char32_t decode_at(std::string_view text, std::size_t i, std::size_t& length) {
    char32_t c = 0;
    length = sequence_length(text, i, c);
    if (length == 0) {
        length = 1;
        return kReplacement;
    }
    return c;
}

std::u32string decode_utf8(std::string_view text) {
    std::u32string out;
    decode_utf8(text, out);
    return out;
}

void decode_utf8(std::string_view text, std::u32string& out) {
    // Sized once and written through a pointer: appending one character at a
    // time checks the capacity for each.
    out.resize(text.size());
    char32_t* put = out.data();
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        if (b < 0x80) {
            *put++ = b;
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t len = sequence_length(text, i, c);
        // Only the offending byte is consumed, so the next one gets its own chance: E0 41 gives
        // U+FFFD and then "A".
        if (len == 0) {
            *put++ = kReplacement;
            ++i;
        } else {
            *put++ = c;
            i += len;
        }
    }
    out.resize(static_cast<std::size_t>(put - out.data()));
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        return;
    }
    char bytes[4];
    out.append(bytes, static_cast<std::size_t>(put_utf8(bytes, c) - bytes));
}

void append_utf8(std::string& out, std::u32string_view text) {
    const std::size_t start = out.size();
    // Four bytes for each character is the upper limit of put_utf8; the unused tail is cut off
    // after the loop.
    out.resize(start + text.size() * 4);
    char* put = out.data() + start;
    for (char32_t c : text)
        put = put_utf8(put, c);
    out.resize(static_cast<std::size_t>(put - out.data()));
}

std::string encode_utf8(std::u32string_view text) {
    std::string out;
    append_utf8(out, text);
    return out;
}

std::size_t skip_ascii(std::string_view text, std::size_t i) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        // Copying the bytes avoids an unaligned read, and the mask tests the same bit in every
        // byte, so byte order does not matter.
        std::memcpy(&word, text.data() + i, 8);
        if ((word & kHighBits) != 0)
            break;
    }
    while (i < text.size() && static_cast<std::uint8_t>(text[i]) < 0x80)
        ++i;
    return i;
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t i = skip_ascii(text, 0); i < text.size(); i = skip_ascii(text, i)) {
        char32_t c = 0;
        const std::size_t len = sequence_length(text, i, c);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

}  // namespace vantoli
