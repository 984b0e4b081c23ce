// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "preeti/key_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantoli {

// Text typed with the Preeti key habits (or decoded from a Preeti document) to
// proper Unicode Devanagari in NFC. Never fails.
std::string preeti_to_unicode(std::string_view text);

// The same conversion for many texts one after another (a file's lines): the
// buffers it keeps between texts spare allocating them for each.
class PreetiConverter {
  public:
    // Appends the conversion of `text` to `out`.
    void convert(std::string_view text, std::string& out);

  private:
    // Kept at their largest size: each text writes over their start.
    std::string normalized_;
    std::vector<preeti::Token> tokens_;
    std::u32string syllables_;
    std::u32string marks_;
};

}  // namespace vantoli
