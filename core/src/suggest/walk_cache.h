// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/word_index.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantoli {

// The matches of an engine's last walks of an index that does not change
// while they are kept (the built-in one). A word's keys search again what its
// earlier keys searched: a stem and an ending typed after it ("sara" + "ka")
// look for the stem the key before last searched as the whole word. The
// engine that types owns it and hands it to each search; it is not shared.
class WalkCache {
  public:
    static constexpr std::size_t kWalks = 8;

    // The matches of a kept walk of `index` by `typed` with `threshold`, or null.
    const MatchResult* find(const IndexTables& index, std::string_view typed, float threshold);
    // Keeps `matches` as those of that walk, in place of the walk found or kept
    // least recently.
    void keep(const IndexTables& index, std::string_view typed, float threshold,
              const MatchResult& matches);

  private:
    struct Walk {
        const char* index = nullptr;  // the index walked, known by its key bytes
        std::size_t key_count = 0;
        std::string typed;
        float threshold = 0.0f;
        MatchResult matches;
        std::uint64_t used = 0;  // when it was last found or kept
    };
    std::array<Walk, kWalks> walks_;
    std::uint64_t clock_ = 0;
};

}  // namespace vantoli
