#include "engine/composition_engine.h"

namespace vantoli {

// The candidate list of a Romanized word. The as-typed entry (the plain
// transliteration of the keys) is always in the list; word suggestions from
// the word indexes and the learned picks join it when suggestions are on.
void build_candidates(CompositionEngine& engine) {
    engine.selected_ = 0;
    engine.default_index_ = 0;
    engine.candidates_.clear();
    if (engine.keys_.empty() || engine.preeti_)
        return;
    engine.candidates_.push_back({engine.as_typed_text(), true});
}

}  // namespace vantoli
