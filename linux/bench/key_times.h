// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What the key-time benchmarks share: the text they type and the figures.
namespace vantoli::linuxbench {

// Everyday Romanized words, each followed by a space, repeated to `presses` keys.
std::string typing_text(std::size_t presses);

// The time of each key, in milliseconds.
class KeyTimes {
  public:
    void add_milliseconds(double time) { times_.push_back(time); }
    std::size_t count() const { return times_.size(); }
    // The q-quantile (0.5 the median) of the times.
    double quantile(double q) const;

  private:
    std::vector<double> times_;
};

// Prints the median, p90 and p99 of both, and Vantoli's against the floor.
void report(const char* framework, const char* what, const KeyTimes& vantoli,
            const KeyTimes& floor);

}  // namespace vantoli::linuxbench
