#pragma once

#include "suggest/learned_picks.h"
#include "suggest/word_index.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// The process-wide word data shared by every engine of a process.
namespace vantoli {

// Puts a downloaded starter list in effect instead of the built-in one, when its
// version is newer than the built-in data and the text passes the checks. Can
// succeed once per process; gives true when this call put the list in effect.
bool accept_downloaded_starter_list(std::optional<std::uint32_t> words_version,
                                    std::optional<std::string_view> file_text);
// The starter text in effect (the built-in one unless a downloaded one was accepted).
std::string_view starter_text_in_effect();

// Built once, from the starter text in effect, the first time it is needed.
const WordIndex& builtin_index();

// The user index (from my-words.txt) and the learned picks, each behind its own
// mutex. Lock order: learned picks before the user index.
struct SharedWords {
    std::mutex learned_mutex;
    LearnedPicks learned;
    std::mutex user_mutex;
    WordIndex user_index;
};
SharedWords& shared_words();

void replace_learned_picks(LearnedPicks picks);
void replace_user_index(WordIndex index);

}  // namespace vantoli
