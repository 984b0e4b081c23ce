/*
 * Remembers the word picked for a typed spelling: it goes into the shared map under the loose key,
 * then as a line into the data folder.
 */
#include "suggest/record_pick.h"

#include "suggest/spelling_key.h"
#include "suggest/word_store.h"

namespace vantoli {

bool record_pick(CompositionEngine& engine,
                 const std::optional<std::filesystem::path>& data_folder) {
    const std::optional<CompositionEngine::PendingPick> pick = engine.take_pending_pick();
    if (!pick)
        return false;
    const std::string key = spelling_key(pick->typed, KeyKind::Loose);
    {
        SharedWords& words = shared_words();
        const std::lock_guard lock(words.learned_mutex);
        if (key.empty())
            return false;
        // Picking the same word again writes no second line.
        const auto it = words.learned.find(key);
        if (it != words.learned.end() && it->second == pick->word)
            return false;
        words.learned.insert_or_assign(key, pick->word);
    }
    // The lock has ended here, so appending does not hold up other users of the map.
    if (!data_folder)
        return false;
    append_learned_pick(*data_folder, key, pick->word);
    return true;
}

}  // namespace vantoli
