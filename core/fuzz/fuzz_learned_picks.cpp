// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as learned.tsv: what loading takes is only learnable picks,
// and what an import keeps of the text loads to exactly the same picks and is
// kept whole by a second import.
#include "fuzz_check.h"
#include "suggest/learned_picks.h"
#include "suggest/word_counts.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantoli;
    using fuzz::check;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LearnedPicks picks = load_learned_picks(text);
    for (const auto& [key, word] : picks)
        check(learnable_pick(key, word), "only learnable picks are loaded");
    const std::string kept = learned_lines_to_keep(text);
    check(kept.empty() || kept.back() == '\n', "kept lines end with LF");
    check(load_learned_picks(kept) == picks, "the kept lines load to the same picks");
    check(learned_lines_to_keep(kept) == kept, "kept lines are kept whole again");
    check(count_learned_keys(kept) == picks.size(), "the settings count what was loaded");
    return 0;
}
