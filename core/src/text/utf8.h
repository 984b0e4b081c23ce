#pragma once

#include <string>
#include <string_view>

namespace vantoli {

// Unicode scalar values of a UTF-8 text. Invalid sequences become U+FFFD, one
// per offending byte, so callers that need strictness check first.
std::u32string decode_utf8(std::string_view text);

void append_utf8(std::string& out, char32_t c);
std::string encode_utf8(std::u32string_view text);

// True when the text is well-formed UTF-8 (no overlongs, surrogates or values
// above U+10FFFF).
bool is_valid_utf8(std::string_view text);

}  // namespace vantoli
