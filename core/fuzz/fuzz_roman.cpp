// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a typed buffer: the transliteration never fails and
// always gives well-formed UTF-8, in both schemes.
#include "fuzz_check.h"
#include "roman/transliterate.h"
#include "text/utf8.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vantoli::fuzz::check;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (vantoli::RomanScheme scheme :
         {vantoli::RomanScheme::Standard, vantoli::RomanScheme::Classic}) {
        const std::string out = vantoli::roman_to_devanagari(text, scheme);
        check(vantoli::is_valid_utf8(out), "the output is well-formed UTF-8");
        check(!text.empty() || out.empty(), "an empty text gives an empty text");
    }
    return 0;
}
