// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_times.h"

#include "word_sets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantoli::linuxbench {

std::string typing_text(std::size_t presses) {
    std::string text;
    // Adds whole passes over the words, which needs a word list that is not empty; the cut
    // afterwards may fall inside a word. Zero presses give an empty text.
    while (text.size() < presses) {
        for (const std::string_view word : bench::roman_words()) {
            text.append(word);
            text.push_back(' ');
        }
    }
    text.resize(presses);
    return text;
}

double KeyTimes::quantile(double q) const {
    if (times_.empty())
        return 0;
    // Sorts a copy, so times_ keeps the order of typing; each call sorts again.
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    // The nearest rank, without interpolation: for ten times, 0.9 * 9 = 8.1 gives index 8, the
    // second largest. q must lie between 0 and 1.
    const auto index =
        static_cast<std::size_t>(std::lround(q * static_cast<double>(sorted.size() - 1)));
    return sorted[index];
}

void report(const char* framework, const char* what, const KeyTimes& vantoli,
            const KeyTimes& floor) {
    std::printf("%s, %s, %zu keys each (ms)\n", framework, what, vantoli.count());
    std::printf("%-8s %8s %8s %8s\n", "", "median", "p90", "p99");
    for (const auto& [name, times] : {std::pair{"vantoli", &vantoli}, std::pair{"floor", &floor}})
        std::printf("%-8s %8.3f %8.3f %8.3f\n", name, times->quantile(0.5), times->quantile(0.9),
                    times->quantile(0.99));
    // Above 1 Vantoli is the slower: medians of 0.6 and 0.4 ms give 1.50x.
    std::printf("%-8s %7.2fx %7.2fx %7.2fx\n", "ratio", vantoli.quantile(0.5) / floor.quantile(0.5),
                vantoli.quantile(0.9) / floor.quantile(0.9),
                vantoli.quantile(0.99) / floor.quantile(0.99));
}

}  // namespace vantoli::linuxbench
