// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/embedded_data.h"
#include "engine/composition_engine.h"
#include "engine/virtual_keys.h"
#include "suggest/builtin_index.h"
#include "suggest/word_index.h"
#include "suggest/word_sources.h"
#include "suggest/word_store.h"
#include "support/unpruned_scan.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace vantoli {
namespace {

// Loose keys of what people type: short and long, exact, partial and misspelt.
constexpr std::string_view kTyped[] = {"a",        "ma",       "mero",  "nepa",   "nepal",  "tapE",
                                       "kaTmandu", "bidyalay", "nmste", "sarkar", "prasad", "Gar"};

// The word list's part of the built-in index, as compiled in.
IndexTables list_index() {
    return embedded_builtin_words().list;
}

void BM_MatchIndex(benchmark::State& state) {
    const IndexTables index = list_index();
    const std::string_view typed = kTyped[static_cast<std::size_t>(state.range(0))];
    const float threshold = match_threshold(typed.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(match_index(index, typed, threshold));
    state.SetLabel(std::string(typed));
}
BENCHMARK(BM_MatchIndex)->DenseRange(0, std::size(kTyped) - 1);

void BM_UnprunedScan(benchmark::State& state) {
    const IndexTables index = list_index();
    const std::string_view typed = kTyped[static_cast<std::size_t>(state.range(0))];
    const float threshold = match_threshold(typed.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::unpruned_scan(index, typed, threshold));
    state.SetLabel(std::string(typed));
}
BENCHMARK(BM_UnprunedScan)->DenseRange(0, std::size(kTyped) - 1)->Unit(benchmark::kMillisecond);

// A whole keystroke with suggestions on: the candidate list rebuilt for the
// word typed so far, as the text service does after every key.
void BM_TypeWordWithSuggestions(benchmark::State& state) {
    WordStore words;
    constexpr std::string_view kWord = "kathmandu";
    for (auto _ : state) {
        CompositionEngine engine(words);
        for (char c : kWord) {
            KeyInput key;
            key.virtual_key = static_cast<std::uint16_t>(c - 32);
            benchmark::DoNotOptimize(engine.handle_key(key));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kWord.size()));
    state.SetLabel("per key: items/s");
}
BENCHMARK(BM_TypeWordWithSuggestions)->Unit(benchmark::kMillisecond);

// What building the built-in index at run time would cost (it is built with the programs).
void BM_BuildBuiltinIndex(benchmark::State& state) {
    const std::vector<WordRecord> records =
        load_builtin_records(data::starter_words_csv, data::word_list_tsv);
    for (auto _ : state)
        benchmark::DoNotOptimize(build_word_index(records));
    state.SetLabel(std::to_string(records.size()) + " records");
}
BENCHMARK(BM_BuildBuiltinIndex)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoli
