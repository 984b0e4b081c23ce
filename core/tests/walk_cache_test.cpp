// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/walk_cache.h"
#include "suggest/word_index.h"
#include "support/tiered_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantoli {
namespace {

using testing_support::tiered_index;

// Checks that match_index gives the same result with a cache as without one. A single cache serves
// all the walks over two indexes, so a result kept for another index, typed key or threshold would
// show up as a difference. The distances are compared exactly, without a tolerance, because a
// cached result must be the very one a walk gives.
void expect_same(const MatchResult& got, const MatchResult& want, const std::string& what) {
    // A failed ASSERT leaves this helper alone, which keeps the loop from reading past the shorter
    // result, and the caller goes on with its next walk.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].entry, want[i].entry) << what;
        EXPECT_EQ(got[i].distance.full, want[i].distance.full) << what;
        EXPECT_EQ(got[i].distance.completion, want[i].distance.completion) << what;
    }
}

TEST(WalkCache, GivesWhatAWalkGivesForEveryIndexKeyAndThreshold) {
    const WordIndex first = tiered_index({{"नमस्ते", 1}, {"नाम", 1}, {"सम्म", 2}, {"समय", 2}});
    const WordIndex second = tiered_index({{"सरकार", 1}, {"सर", 2}, {"नमस्कार", 3}});
    const IndexTables a = first.tables();
    const IndexTables b = second.tables();
    WalkCache cache;
    // Keys typed again, the same key in the other index and with another
    // threshold, and more walks than the cache keeps, so that some come back
    // after theirs were put out.
    const struct {
        const IndexTables* index;
        const char* typed;
        float threshold;
    } walks[] = {
        {&a, "nam", 0.9f},    {&a, "namaste", 1.39f}, {&b, "nam", 0.9f},      {&a, "nam", 0.9f},
        {&a, "nam", 1.5f},    {&b, "sar", 0.9f},      {&b, "sarkar", 1.27f},  {&a, "sam", 0.9f},
        {&a, "samay", 1.15f}, {&b, "namaskar", 1.5f}, {&a, "s", 0.45f},       {&b, "s", 0.45f},
        {&a, "nam", 0.9f},    {&b, "sar", 0.9f},      {&a, "namaste", 1.39f},
    };
    for (const auto& w : walks) {
        const std::string what = std::string(w.index == &a ? "first " : "second ") + w.typed;
        // The first walk comes back as the fourth, soon after, and as the thirteenth, with eight
        // others in between. The second call has no cache and sets the expected result.
        expect_same(match_index(*w.index, w.typed, w.threshold, &cache),
                    match_index(*w.index, w.typed, w.threshold), what);
    }
}

}  // namespace
}  // namespace vantoli
