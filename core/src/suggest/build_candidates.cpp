/*
 * Produces the suggestion list for the keys an engine holds, either as ranked entries for
 * explaining or as candidates stored in the engine. Both routes share one ranking step, which
 * searches the built-in and user words together and takes the learned pick for the spelling into
 * account.
 */
#include "engine/composition_engine.h"
#include "suggest/explain.h"
#include "suggest/rank_suggestions.h"
#include "suggest/spelling_key.h"
#include "suggest/word_store.h"

#include <algorithm>
#include <mutex>

namespace vantoli {
namespace {

// The list for the engine's keys, searched in the process-wide word data.
std::vector<RankedEntry> ranked_list(const CompositionEngine& engine) {
    Candidate as_typed{engine.as_typed_text(), true};
    const std::string_view letters = without_trailing_dots(engine.keys());
    const std::size_t dots = engine.keys().size() - letters.size();
    const bool plain = engine.suggestions() && engine.is_plain_word() && dots < 3;
    // Keys that do not qualify, such as those with three trailing dots, still get one entry: the
    // text as typed.
    if (!plain)
        return {{std::move(as_typed), std::nullopt, 0}};

    SharedWords& shared = shared_words();
    // Both locks last until ranking returns, because `learned` points into the shared map and the
    // user index is being read. Code needing both must take them in this order to avoid deadlock.
    const std::lock_guard learned_lock(shared.learned_mutex);
    const std::lock_guard user_lock(shared.user_mutex);
    const std::string* learned = nullptr;
    if (engine.learn()) {
        const auto it = shared.learned.find(spelling_key(letters, KeyKind::Loose));
        if (it != shared.learned.end())
            learned = &it->second;
    }
    return rank_suggestions(letters, dots, std::move(as_typed), engine.suggestion_count(), learned,
                            {&builtin_index(), &shared.user_index});
}

}  // namespace

std::vector<RankedEntry> explain_candidates(const CompositionEngine& engine) {
    if (engine.keys().empty() || engine.preeti())
        return {};
    return ranked_list(engine);
}

void build_candidates(CompositionEngine& engine) {
    // Reset before the early return, so that empty keys leave no old candidates or indexes behind.
    engine.selected_ = 0;
    engine.default_index_ = 0;
    engine.candidates_.clear();
    if (engine.keys_.empty() || engine.preeti_)
        return;
    for (RankedEntry& e : ranked_list(engine))
        engine.candidates_.push_back(std::move(e.candidate));
    if (engine.space_as_typed_) {
        // The typed text can stand anywhere in the ranking, so it is searched for; index 0 serves
        // if it is absent.
        const auto it = std::find_if(engine.candidates_.begin(), engine.candidates_.end(),
                                     [](const Candidate& c) { return c.as_typed; });
        const auto index = it == engine.candidates_.end()
                               ? std::size_t{0}
                               : static_cast<std::size_t>(it - engine.candidates_.begin());
        engine.selected_ = index;
        engine.default_index_ = index;
    }
}

}  // namespace vantoli
