#pragma once

#include <string>
#include <string_view>

namespace vantoli {

// Romanized text to Devanagari (NFC) in scheme 0 (standard) or any other
// number (classic). Never fails: characters without a rule pass through.
std::string roman_to_devanagari(std::string_view text, unsigned scheme);

}  // namespace vantoli
