// The engine's candidate list, ranked from the word store it was given.
#include "engine/candidate_list.h"

#include "suggest/word_store.h"

#include <algorithm>

namespace vantoli {
namespace {

std::vector<RankedEntry> ranked_list(const CompositionEngine& engine) {
    std::string as_typed = engine.as_typed_text();
    const std::string_view letters = without_trailing_dots(engine.keys());
    const std::size_t dots = engine.keys().size() - letters.size();
    const bool plain = engine.suggestions() && engine.is_plain_word() && dots < 3;
    if (!plain || engine.word_store() == nullptr)
        return {{std::move(as_typed), true, std::nullopt, 0, EntrySource::Typed, {}, {}}};
    return engine.word_store()->rank(letters, dots, std::move(as_typed), engine.suggestion_count(),
                                     engine.learn());
}

}  // namespace

std::vector<RankedEntry> explain_candidates(const CompositionEngine& engine) {
    if (engine.keys().empty() || engine.preeti())
        return {};
    return ranked_list(engine);
}

void CompositionEngine::build_candidates() {
    selected_ = 0;
    default_index_ = 0;
    candidates_.clear();
    for (RankedEntry& e : ranked_list(*this))
        candidates_.push_back({std::move(e.text), e.as_typed});
    if (space_as_typed_) {
        const auto it = std::find_if(candidates_.begin(), candidates_.end(),
                                     [](const Candidate& c) { return c.as_typed; });
        const auto index = it == candidates_.end()
                               ? std::size_t{0}
                               : static_cast<std::size_t>(it - candidates_.begin());
        selected_ = index;
        default_index_ = index;
    }
}

}  // namespace vantoli
