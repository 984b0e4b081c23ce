// SPDX-License-Identifier: GPL-3.0-or-later
// The composition engine typing words key by key, as the text service drives
// it: every key converts the whole word typed so far.
#include "engine/composition_engine.h"
#include "engine/virtual_keys.h"
#include "keystrokes.h"
#include "suggest/word_store.h"
#include "unit_counters.h"
#include "word_sets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantoli::bench {
namespace {

constexpr TypingMode kRomanized = TypingMode::Romanized;
constexpr TypingMode kPreeti = TypingMode::Preeti;
constexpr RomanScheme kStandard = RomanScheme::Standard;

// The word data that the typing benchmarks' engines draw on.
WordStore& bench_words() {
    static WordStore words;
    return words;
}

CompositionEngine engine_for(TypingMode mode, RomanScheme scheme, bool suggestions = false) {
    TypingSettings settings;
    settings.mode = mode;
    settings.scheme = scheme;
    settings.suggestions = suggestions;
    CompositionEngine engine(bench_words());
    engine.apply_settings(settings);
    return engine;
}

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Each word followed by the Space that commits it. Words with keys that no US
// key types are left out.
std::vector<KeyInput> typing_of(const std::vector<std::string>& words, TypingMode mode) {
    std::vector<KeyInput> keys;
    for (const std::string& w : words) {
        if (!is_ascii(w))
            continue;
        const std::vector<KeyInput> typed = keystrokes(w + ' ', mode);
        keys.insert(keys.end(), typed.begin(), typed.end());
    }
    return keys;
}

void run_keys(benchmark::State& state, CompositionEngine& engine,
              const std::vector<KeyInput>& keys) {
    // One untimed pass builds what the engine builds on first use.
    for (const KeyInput& k : keys)
        engine.handle_key(k);
    for (auto _ : state) {
        for (const KeyInput& k : keys)
            benchmark::DoNotOptimize(engine.handle_key(k));
    }
    report_items(state, keys.size(), "per_key");
}

void BM_TypeRomanWord(benchmark::State& state, std::string_view word) {
    CompositionEngine engine = engine_for(kRomanized, kStandard);
    run_keys(state, engine, typing_of({std::string(word)}, kRomanized));
}

void BM_TypeRomanBatch(benchmark::State& state, RomanScheme scheme, bool suggestions) {
    std::vector<std::string> words;
    for (std::string_view w : roman_words()) {
        words.push_back(scheme == kStandard ? std::string(w) : classic_spelling(w));
    }
    CompositionEngine engine = engine_for(kRomanized, scheme, suggestions);
    run_keys(state, engine, typing_of(words, kRomanized));
}

void BM_TypePreetiBatch(benchmark::State& state) {
    const std::vector<std::string> words(preeti_words().begin(), preeti_words().end());
    CompositionEngine engine = engine_for(kPreeti, kStandard);
    run_keys(state, engine, typing_of(words, kPreeti));
}

// One key at the end of a word of the given length, with suggestions on: a
// letter and the Backspace that takes it back, each rebuilding the list.
void BM_SuggestedKeyAtLength(benchmark::State& state) {
    std::string word;
    while (static_cast<std::int64_t>(word.size()) < state.range(0) - 1)
        word += "namaste";
    word.resize(static_cast<std::size_t>(state.range(0) - 1));
    CompositionEngine engine = engine_for(kRomanized, kStandard, true);
    for (const KeyInput& k : keystrokes(word, kRomanized))
        engine.handle_key(k);
    const KeyInput letter = keystrokes("n", kRomanized).front();
    const KeyInput back{kRomanized, vk::kBack, 0, true};
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.handle_key(letter));
        benchmark::DoNotOptimize(engine.handle_key(back));
    }
    report_items(state, 2, "per_key");
    state.SetComplexityN(state.range(0));
}

BENCHMARK_CAPTURE(BM_TypeRomanWord, namaste, "namaste");
BENCHMARK_CAPTURE(BM_TypeRomanWord, kaaThmaaDauM, "kaaThmaaDauM");
BENCHMARK_CAPTURE(BM_TypeRomanBatch, standard, kStandard, false);
BENCHMARK_CAPTURE(BM_TypeRomanBatch, classic, RomanScheme::Classic, false);
// What a user with the default settings pays: the word list is searched on
// every key.
BENCHMARK_CAPTURE(BM_TypeRomanBatch, standard_suggestions, kStandard, true);
BENCHMARK(BM_TypePreetiBatch);
BENCHMARK(BM_SuggestedKeyAtLength)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Arg(47)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oAuto);

}  // namespace
}  // namespace vantoli::bench
