/*
 * Moves the pending pick out of the engine, teaches it to the word store and formats its line.
 */
#include "engine/record_pick.h"

#include "suggest/learned_picks.h"
#include "suggest/spelling_key.h"
#include "suggest/word_store.h"

namespace vantoli {

std::optional<std::string> record_pick(CompositionEngine& engine) {
    // Taking the pick clears it, so it is gone even when nothing is learned.
    const std::optional<CompositionEngine::PendingPick> pick = engine.take_pending_pick();
    if (!pick || engine.word_store() == nullptr)
        return std::nullopt;
    const std::string key = spelling_key(pick->typed, KeyKind::Loose);
    if (!engine.word_store()->learn(key, pick->word))
        return std::nullopt;
    return learned_pick_line(key, pick->word);
}

}  // namespace vantoli
