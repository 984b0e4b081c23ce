#include "suggest/word_store.h"

#include "data/embedded_data.h"
#include "suggest/word_sources.h"

namespace vantoli {
namespace {

struct StarterInEffect {
    std::mutex mutex;
    bool downloaded_set = false;
    std::string downloaded;  // never changes once set
};

StarterInEffect& starter_state() {
    static StarterInEffect state;
    return state;
}

}  // namespace

bool accept_downloaded_starter_list(std::optional<std::uint32_t> words_version,
                                    std::optional<std::string_view> file_text) {
    if (!words_version || !file_text)
        return false;
    if (builtin_words_version() >= *words_version)
        return false;
    if (!check_starter_list(*file_text))
        return false;
    StarterInEffect& state = starter_state();
    const std::lock_guard lock(state.mutex);
    if (state.downloaded_set)
        return false;
    state.downloaded.assign(*file_text);
    state.downloaded_set = true;
    return true;
}

std::string_view starter_text_in_effect() {
    StarterInEffect& state = starter_state();
    const std::lock_guard lock(state.mutex);
    return state.downloaded_set ? std::string_view(state.downloaded) : data::starter_words_csv;
}

const WordIndex& builtin_index() {
    static const WordIndex index = build_word_index(load_builtin_records(starter_text_in_effect()));
    return index;
}

SharedWords& shared_words() {
    static SharedWords words;
    return words;
}

void replace_learned_picks(LearnedPicks picks) {
    SharedWords& words = shared_words();
    const std::lock_guard lock(words.learned_mutex);
    words.learned = std::move(picks);
}

void replace_user_index(WordIndex index) {
    SharedWords& words = shared_words();
    const std::lock_guard lock(words.user_mutex);
    words.user_index = std::move(index);
}

}  // namespace vantoli
