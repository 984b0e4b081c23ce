// SPDX-License-Identifier: GPL-3.0-or-later
// How the conversions grow with the length of the buffer. The engine converts
// the whole word after every key, so the cost of one key is the cost of the
// whole buffer; the fitted complexity shows whether that stays linear. The
// same for loading my-words.txt as it grows.
#include "preeti/preeti_to_unicode.h"
#include "roman/transliterate.h"
#include "suggest/word_index.h"
#include "suggest/word_sources.h"

#include <benchmark/benchmark.h>

#include <string>

namespace vantoli::bench {
namespace {

std::string repeated(std::string_view piece, std::int64_t length) {
    std::string text;
    while (static_cast<std::int64_t>(text.size()) < length)
        text += piece;
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void BM_RomanLength(benchmark::State& state, std::string_view piece) {
    const std::string text = repeated(piece, state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(roman_to_devanagari(text, RomanScheme::Standard));
    state.SetComplexityN(state.range(0));
}

void BM_PreetiLength(benchmark::State& state) {
    const std::string text = repeated("g]kfn", state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(preeti_to_unicode(text));
    state.SetComplexityN(state.range(0));
}

BENCHMARK_CAPTURE(BM_RomanLength, letters, "namaste")
    ->RangeMultiplier(4)
    ->Range(8, 8 << 10)
    ->Complexity(benchmark::oAuto);
// Each "{" without a closing brace searches the rest of the text for one.
BENCHMARK_CAPTURE(BM_RomanLength, unclosed_braces, "{a")
    ->RangeMultiplier(4)
    ->Range(8, 8 << 10)
    ->Complexity(benchmark::oAuto);
BENCHMARK(BM_PreetiLength)->RangeMultiplier(4)->Range(8, 8 << 10)->Complexity(benchmark::oAuto);

// my-words.txt of one word on every line, each with a spelling of its own:
// loading it is reading the lines and indexing the one word's keys.
void BM_MyWordsOneWordLines(benchmark::State& state) {
    std::string text;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        std::string spelling = "a";
        for (std::int64_t n = i; n > 0; n /= 26)
            spelling += static_cast<char>('a' + n % 26);
        text += "नमस्ते " + spelling + "\n";
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(build_word_index(load_my_words_records(text)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MyWordsOneWordLines)
    ->RangeMultiplier(4)
    ->Range(64, 64 << 10)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oAuto);

}  // namespace
}  // namespace vantoli::bench
