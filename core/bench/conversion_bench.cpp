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

std::vector<std::string> roman_batch(unsigned scheme) {
    std::vector<std::string> words;
    for (std::string_view w : roman_words()) {
        words.push_back(scheme == 0 ? std::string(w) : classic_spelling(w));
    }
    return words;
}

void count_words(benchmark::State& state, std::size_t words, std::size_t bytes) {
    report_items(state, words, "per_word");
    state.SetBytesProcessed(state.iterations() * static_cast<benchmark::IterationCount>(bytes));
}

void BM_RomanWord(benchmark::State& state, std::string_view word, unsigned scheme) {
    for (auto _ : state)
        benchmark::DoNotOptimize(roman_to_devanagari(word, scheme));
}

void BM_RomanBatch(benchmark::State& state, unsigned scheme) {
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

BENCHMARK_CAPTURE(BM_RomanWord, ghar, "ghar", 0u);
BENCHMARK_CAPTURE(BM_RomanWord, namaste, "namaste", 0u);
BENCHMARK_CAPTURE(BM_RomanWord, kaaThmaaDauM, "kaaThmaaDauM", 0u);
BENCHMARK_CAPTURE(BM_RomanWord, digits_2081, "2081", 0u);
BENCHMARK_CAPTURE(BM_RomanWord, web_address, "www.example.com.np", 0u);
BENCHMARK_CAPTURE(BM_RomanWord, classic_kaaThmaaDau_star, "kaaThmaaDau*", 1u);
BENCHMARK_CAPTURE(BM_RomanBatch, standard, 0u);
BENCHMARK_CAPTURE(BM_RomanBatch, classic, 1u);

BENCHMARK_CAPTURE(BM_PreetiWord, sfd, "sfd");
BENCHMARK_CAPTURE(BM_PreetiWord, g_kfn, "g]kfn");
BENCHMARK_CAPTURE(BM_PreetiWord, lk_o, "lk|o");
BENCHMARK_CAPTURE(BM_PreetiWord, sf7df8f_plus, "sf7df8f}+");
BENCHMARK(BM_PreetiBatch);

}  // namespace
}  // namespace vantoli::bench
