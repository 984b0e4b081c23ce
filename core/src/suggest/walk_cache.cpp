// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/walk_cache.h"

namespace vantoli {

// Remembers the results of the last eight index walks, so that an exact repeat is answered without
// walking again. A common clock stamps each hit and each store, which shows the slot to replace.
const MatchResult* WalkCache::find(const IndexTables& index, std::string_view typed,
                                   float threshold) {
    for (Walk& w : walks_) {
        if (w.used != 0 && w.index == index.letters.data() && w.key_count == index.key_count() &&
            w.typed == typed && w.threshold == threshold) {
            w.used = ++clock_;
            // Points into the slot, so a later keep may overwrite what the caller sees.
            return &w.matches;
        }
    }
    return nullptr;
}

void WalkCache::keep(const IndexTables& index, std::string_view typed, float threshold,
                     const MatchResult& matches) {
    Walk* oldest = &walks_.front();
    for (Walk& w : walks_) {
        // Empty slots hold stamp 0 and are therefore filled before a kept walk is replaced.
        if (w.used < oldest->used)
            oldest = &w;
    }
    oldest->index = index.letters.data();
    oldest->key_count = index.key_count();
    oldest->typed.assign(typed);
    oldest->threshold = threshold;
    oldest->matches = matches;
    oldest->used = ++clock_;
}

}  // namespace vantoli
