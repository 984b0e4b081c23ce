// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a large, reproducible text for timing the converter: lines of
// everyday words with punctuation, half of them ending in CRLF. The same
// arguments always give the same bytes (a fixed-seed generator of its own, as
// the standard distributions differ between libraries).
#include "split_mix.h"
#include "word_sets.h"
#include "write_text.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

namespace {

int usage() {
    std::cerr << "usage: bench_text roman|preeti BYTES OUTPUT\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return usage();
    const std::string_view kind = argv[1];
    if (kind != "roman" && kind != "preeti")
        return usage();
    const std::string_view size_arg = argv[2];
    std::size_t target = 0;
    const auto parsed = std::from_chars(size_arg.data(), size_arg.data() + size_arg.size(), target);
    if (parsed.ec != std::errc() || parsed.ptr != size_arg.data() + size_arg.size())
        return usage();

    const auto words =
        kind == "roman" ? vantoli::bench::roman_words() : vantoli::bench::preeti_words();
    // Danda, comma and question mark: "." is the danda in both inputs, and
    // Preeti types "?" with "<".
    constexpr std::string_view kRomanPunctuation[] = {".", ",", "?"};
    constexpr std::string_view kPreetiPunctuation[] = {".", ",", "<"};
    const auto& punctuation = kind == "roman" ? kRomanPunctuation : kPreetiPunctuation;
    vantoli::bench::SplitMix64 rng(kind == "roman" ? 20260101u : 20260102u);

    std::string text;
    text.reserve(target + 256);
    while (text.size() < target) {
        const std::size_t count = 4 + rng.below(11);
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0)
                text += ' ';
            text += words[rng.below(words.size())];
            if (rng.below(8) == 0)
                text += punctuation[rng.below(std::size(punctuation))];
        }
        text += rng.below(2) == 0 ? "\n" : "\r\n";
    }

    return vantoli::bench::write_generated_text("bench_text", argv[3], text);
}
