// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's candidate list, ranked from the word store it was given.
#include "engine/candidate_list.h"

#include "suggest/word_store.h"

namespace vantoli {

// Splits the typed keys into letters and trailing dots and has the word store rank them, or
// answers with a single as-typed entry when ranking does not apply. explain_candidates takes the
// same path but passes no walk record.
std::vector<RankedEntry> ranked_candidates(const CompositionEngine& engine, WalkCache* walks) {
    std::string as_typed = engine.as_typed_text();
    const std::string_view letters = without_trailing_dots(engine.keys());
    const std::size_t dots = engine.keys().size() - letters.size();
    // The keys "ka.." give two letters and two dots and can be ranked; "ka..." has three dots and
    // cannot.
    const bool plain = engine.suggestions() && engine.is_plain_word() && dots < 3;
    if (!plain || engine.word_store() == nullptr)
        return {{std::move(as_typed), true, std::nullopt, 0, EntrySource::Typed, {}, {}}};
    return engine.word_store()->rank(letters, dots, std::move(as_typed), engine.suggestion_count(),
                                     engine.learn(), engine.before(), walks);
}

std::vector<RankedEntry> explain_candidates(const CompositionEngine& engine) {
    if (engine.keys().empty() || engine.preeti())
        return {};
    return ranked_candidates(engine);
}

}  // namespace vantoli
