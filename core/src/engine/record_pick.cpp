#include "engine/record_pick.h"

#include "suggest/learned_picks.h"
#include "suggest/spelling_key.h"
#include "suggest/word_store.h"

namespace vantoli {

bool record_pick(CompositionEngine& engine,
                 const std::optional<std::filesystem::path>& data_folder) {
    const std::optional<CompositionEngine::PendingPick> pick = engine.take_pending_pick();
    if (!pick || engine.word_store() == nullptr)
        return false;
    const std::string key = spelling_key(pick->typed, KeyKind::Loose);
    if (!engine.word_store()->learn(key, pick->word))
        return false;
    if (!data_folder)
        return false;
    append_learned_pick(*data_folder, key, pick->word);
    return true;
}

}  // namespace vantoli
