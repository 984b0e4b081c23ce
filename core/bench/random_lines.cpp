// SPDX-License-Identifier: GPL-3.0-or-later
// Writes reproducible lines of random characters for checking that a change
// to the converter keeps its output byte for byte: ASCII keys and tabs, the
// Latin-1 and C1 characters Preeti documents carry, Devanagari, combining
// marks and characters that NFC composes or reorders, pieces of addresses,
// braces and separators, and a CR now and then. Always valid UTF-8.
#include "split_mix.h"
#include "text/utf8.h"
#include "write_text.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Strings that rules and special cases look for, so that random lines hit them.
constexpr std::string_view kPieces[] = {
    "http://", "https://", "www.", "@",  "a@b.cd", "{",   "}",        "{{",        "..",
    ".",       "/",        "*",    "**", "NN",     "M",   "H",        "km",        "pm",
    "qm",      "em",       "Qm",   "Km", "1.5",    "2/3", "\xC3\xA9", "e\xCC\x81",
};

char32_t random_char(vantoli::bench::SplitMix64& rng) {
    switch (rng.below(12)) {
        case 0:
            return static_cast<char32_t>(0x80 + rng.below(0x80));  // C1 and Latin-1
        case 1:
        case 2:
            return static_cast<char32_t>(0x0900 + rng.below(0x80));  // Devanagari
        case 3:
            return static_cast<char32_t>(0x0300 + rng.below(0x70));  // combining marks
        case 4: {
            // Anything in the BMP but surrogates, now and then beyond it.
            if (rng.below(8) == 0)
                return static_cast<char32_t>(0x10000 + rng.below(0x100000));
            const auto c = static_cast<char32_t>(0xA0 + rng.below(0x10000 - 0xA0));
            return c >= 0xD800 && c <= 0xDFFF ? U'x' : c;
        }
        case 5:
            return rng.below(2) == 0 ? U'\t' : U' ';
        default:
            return static_cast<char32_t>(0x21 + rng.below(0x5E));  // keys from ! to ~
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: random_lines SEED BYTES OUTPUT\n";
        return 2;
    }
    std::uint64_t seed = 0;
    std::size_t target = 0;
    const std::string_view seed_arg = argv[1];
    const std::string_view size_arg = argv[2];
    if (std::from_chars(seed_arg.data(), seed_arg.data() + seed_arg.size(), seed).ec !=
            std::errc() ||
        std::from_chars(size_arg.data(), size_arg.data() + size_arg.size(), target).ec !=
            std::errc()) {
        std::cerr << "usage: random_lines SEED BYTES OUTPUT\n";
        return 2;
    }
    vantoli::bench::SplitMix64 rng(seed);
    std::string text;
    text.reserve(target + 256);
    while (text.size() < target) {
        const std::size_t length = rng.below(40);
        for (std::size_t i = 0; i < length; ++i) {
            if (rng.below(6) == 0)
                text += kPieces[rng.below(std::size(kPieces))];
            else if (rng.below(20) == 0)
                text += '\r';
            else
                vantoli::append_utf8(text, random_char(rng));
        }
        text += rng.below(2) == 0 ? "\n" : "\r\n";
    }
    return vantoli::bench::write_generated_text("random_lines", argv[3], text);
}
