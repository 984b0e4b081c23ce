// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typing/typing_settings.h"

#include <string>
#include <string_view>

namespace vantoli {

// Romanized text to Devanagari (NFC) in the given scheme. Never fails:
// characters without a rule pass through.
std::string roman_to_devanagari(std::string_view text, RomanScheme scheme);

// The same conversion for many texts one after another (a file's lines),
// keeping its buffers between them.
class RomanConverter {
  public:
    explicit RomanConverter(RomanScheme scheme) : scheme_(scheme) {}

    // Appends the conversion of `text` to `out`.
    void convert(std::string_view text, std::string& out);

  private:
    RomanScheme scheme_;
    std::u32string chars_;
    std::string written_;  // kept at its largest size: each text writes over its start
};

}  // namespace vantoli
