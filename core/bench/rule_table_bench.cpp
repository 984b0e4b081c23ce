// SPDX-License-Identifier: GPL-3.0-or-later
// The one-time cost a process pays the first time a typing mode needs its
// rule tables: parsing the embedded JSON and building the lookup tables.
#include "data/embedded_data.h"
#include "data/internal_error.h"
#include "layouts/traditional.h"
#include "preeti/preeti_rules.h"
#include "roman/rule_data.h"
#include "roman/scheme_table.h"

#include <benchmark/benchmark.h>

namespace vantoli::bench {
namespace {

void BM_ParseRomanRules(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(parse_roman_rules(data::roman_rules_json));
}

void BM_BuildSchemeTables(benchmark::State& state) {
    const RuleData rules = value_or_throw(parse_roman_rules(data::roman_rules_json));
    for (auto _ : state) {
        benchmark::DoNotOptimize(build_scheme_table(rules, "standard"));
        benchmark::DoNotOptimize(build_scheme_table(rules, "classic"));
    }
}

void BM_ParsePreetiRules(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(parse_preeti_rules(data::preeti_rules_json));
}

void BM_ParseLayouts(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(parse_layouts(data::layouts_json));
}

BENCHMARK(BM_ParseRomanRules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildSchemeTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParsePreetiRules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseLayouts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantoli::bench
