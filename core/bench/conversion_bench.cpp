// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-word conversions, which the engine runs on the typed buffer after
// every key: single words of different shapes, and the whole word set.
#include "preeti/preeti_to_unicode.h"
#include "roman/transliterate.h"
#include "unit_counters.h"
#include "word_sets.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace vantoli::bench {
namespace {

// Times roman_to_devanagari and preeti_to_unicode by calling them directly, with no engine in
// between. The Roman batch is spelled and both batches' bytes are summed before the timed loop, so
// the loops hold little but conversions, and each result goes through DoNotOptimize so that the
// compiler cannot drop the call. The batch benchmarks also hand their totals to count_words for
// per-word and byte rates.
constexpr RomanScheme kStandard = RomanScheme::Standard;
constexpr RomanScheme kClassic = RomanScheme::Classic;

// Returns owning strings because classic_spelling builds new text that a view would outlive. Each
// scheme thus gets the set in its own spelling: "gaauNN" stays so for Standard and is "gaau**" for
// Classic.
std::vector<std::string> roman_batch(RomanScheme scheme) {
    std::vector<std::string> words;
    for (std::string_view w : roman_words()) {
        words.push_back(scheme == kStandard ? std::string(w) : classic_spelling(w));
    }
    return words;
}

// Both totals are for one iteration, meaning one pass over the set; the multiplication by the
// iteration count happens in here and in report_items.
void count_words(benchmark::State& state, std::size_t words, std::size_t bytes) {
    report_items(state, words, "per_word");
    state.SetBytesProcessed(state.iterations() * static_cast<benchmark::IterationCount>(bytes));
}

void BM_RomanWord(benchmark::State& state, std::string_view word, RomanScheme scheme) {
    for (auto _ : state)
        benchmark::DoNotOptimize(roman_to_devanagari(word, scheme));
}

void BM_RomanBatch(benchmark::State& state, RomanScheme scheme) {
    const std::vector<std::string> words = roman_batch(scheme);
    std::size_t bytes = 0;
    for (const std::string& w : words)
        bytes += w.size();
    for (auto _ : state) {
        for (const std::string& w : words)
            benchmark::DoNotOptimize(roman_to_devanagari(w, scheme));
    }
    count_words(state, words.size(), bytes);
}

void BM_PreetiWord(benchmark::State& state, std::string_view keys) {
    for (auto _ : state)
        benchmark::DoNotOptimize(preeti_to_unicode(keys));
}

void BM_PreetiBatch(benchmark::State& state) {
    std::size_t bytes = 0;
    for (std::string_view w : preeti_words())
        bytes += w.size();
    for (auto _ : state) {
        for (std::string_view w : preeti_words())
            benchmark::DoNotOptimize(preeti_to_unicode(w));
    }
    count_words(state, preeti_words().size(), bytes);
}

BENCHMARK_CAPTURE(BM_RomanWord, ghar, "ghar", kStandard);
BENCHMARK_CAPTURE(BM_RomanWord, namaste, "namaste", kStandard);
BENCHMARK_CAPTURE(BM_RomanWord, kaaThmaaDauM, "kaaThmaaDauM", kStandard);
BENCHMARK_CAPTURE(BM_RomanWord, digits_2081, "2081", kStandard);
BENCHMARK_CAPTURE(BM_RomanWord, web_address, "www.example.com.np", kStandard);
// The same word as kaaThmaaDauM above, with the "*" that classic_spelling puts for "M".
BENCHMARK_CAPTURE(BM_RomanWord, classic_kaaThmaaDau_star, "kaaThmaaDau*", kClassic);
BENCHMARK_CAPTURE(BM_RomanBatch, standard, kStandard);
BENCHMARK_CAPTURE(BM_RomanBatch, classic, kClassic);

// The second argument becomes part of a C++ identifier, so keys such as "]" and "|" turn into "_"
// there.
BENCHMARK_CAPTURE(BM_PreetiWord, sfd, "sfd");
BENCHMARK_CAPTURE(BM_PreetiWord, g_kfn, "g]kfn");
BENCHMARK_CAPTURE(BM_PreetiWord, lk_o, "lk|o");
BENCHMARK_CAPTURE(BM_PreetiWord, sf7df8f_plus, "sf7df8f}+");
BENCHMARK(BM_PreetiBatch);

}  // namespace
}  // namespace vantoli::bench
