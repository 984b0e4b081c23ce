// SPDX-License-Identifier: GPL-3.0-or-later
// How the conversions grow with the length of the buffer. The engine converts
// the whole word after every key, so the cost of one key is the cost of the
// whole buffer; the fitted complexity shows whether that stays linear.
#include "preeti/preeti_to_unicode.h"
#include "roman/transliterate.h"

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

}  // namespace
}  // namespace vantoli::bench
