// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace vantoli::bench {

// Reports items per second and, as `per_name`, the time of one item, for a
// benchmark that handles `items` items per iteration.
inline void report_items(benchmark::State& state, std::size_t items, const std::string& per_name) {
    const auto count = static_cast<benchmark::IterationCount>(items);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters[per_name] = benchmark::Counter(
        static_cast<double>(items),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace vantoli::bench
