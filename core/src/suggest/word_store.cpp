// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/word_store.h"

#include "suggest/spelling_key.h"
#include "suggest/word_sources.h"

namespace vantoli {

// Holds the word sources behind a ranked search and guards each changeable one with its own mutex.
// A downloaded starter list has to be accepted before the first search, because builtin() settles
// the built-in layers once and keeps them. Learned picks and user words can be replaced at any
// time, and rank() holds both locks while it reads them.
WordStore::WordStore(BuiltinWords builtin) : builtin_words_(builtin) {}

WordStore::WordStore(WordIndex own, BeforeTables before) : own_(std::move(own)), before_(before) {
    // Taken in the body because `builtin_words_` is declared, and so initialised, before `own_`.
    // The tables are spans into the vectors of `own_`, which must stay unchanged from here on.
    builtin_words_.list = own_.tables();
}

bool WordStore::accept_downloaded_starter_list(std::optional<std::uint32_t> words_version,
                                               std::optional<std::string_view> file_text) {
    if (!words_version || !file_text)
        return false;
    // An equal version is refused too; only a strictly newer list replaces the built-in one.
    if (builtin_words_version() >= *words_version)
        return false;
    // The whole text is parsed before the lock is taken, so other threads do not wait for it.
    if (!check_starter_list(*file_text))
        return false;
    const std::lock_guard lock(starter_mutex_);
    if (downloaded_)
        return false;
    downloaded_.emplace(*file_text);
    return true;
}

std::string_view WordStore::starter_text_in_effect() {
    const std::lock_guard lock(starter_mutex_);
    return downloaded_ ? std::string_view(*downloaded_) : builtin_words_.starter_text;
}

const LayeredIndex& WordStore::builtin() {
    std::call_once(settled_, [this] {
        std::optional<std::string_view> downloaded;
        {
            const std::lock_guard lock(starter_mutex_);
            // The view stays valid after the lock is released, since `downloaded_` is never
            // assigned again once set.
            if (downloaded_)
                downloaded = *downloaded_;
        }
        if (!downloaded) {
            builtin_ = layer_indexes(builtin_words_.starter, builtin_words_.list, 0);
            return;
        }
        // Only the starter part is indexed here; the list's ranks move by the
        // difference in starter lines, as they would in an index built whole.
        downloaded_index_ = build_word_index(load_starter_records(*downloaded));
        // If the built-in list starts at position 101 and the downloaded text has 120 lines, the
        // new start is 121 and the shift is 20.
        builtin_ =
            layer_indexes(downloaded_index_.tables(), builtin_words_.list,
                          list_first_position(*downloaded) - builtin_words_.list_first_position);
    });
    return builtin_;
}

void WordStore::replace_learned_picks(LearnedPicks picks) {
    const std::lock_guard lock(learned_mutex_);
    learned_ = std::move(picks);
}

void WordStore::replace_user_index(WordIndex index) {
    const std::lock_guard lock(user_mutex_);
    user_words_ = std::move(index);
    // The old layer holds spans into the replaced vectors, so it is rebuilt under the same lock,
    // before a search can read it.
    user_ = single_index(user_words_.tables());
}

bool WordStore::learn(const std::string& key, const std::string& word) {
    const std::lock_guard lock(learned_mutex_);
    if (!learnable_pick(key, word))
        return false;
    const auto it = learned_.find(key);
    if (it != learned_.end() && it->second == word)
        return false;
    learned_.insert_or_assign(key, word);
    return true;
}

BeforeContext WordStore::before_context(std::string_view text_before) const {
    return find_before_context(before_, text_before);
}

std::vector<RankedEntry> WordStore::rank(std::string_view letters, std::size_t dots,
                                         std::string as_typed, unsigned suggestion_count,
                                         bool use_learned, BeforeContext before, WalkCache* walks) {
    // Settled before the locks are taken, so a slow first build does not hold up learn() or the
    // replace calls.
    const LayeredIndex& built_in = builtin();
    const std::lock_guard learned_lock(learned_mutex_);
    const std::lock_guard user_lock(user_mutex_);
    const std::string* learned = nullptr;
    if (use_learned) {
        // Picks are found by the loose key of the typed letters, so learn() must be given keys of
        // that kind.
        const auto it = learned_.find(spelling_key(letters, KeyKind::Loose));
        // Points into `learned_`, so the lock must last until reorder_by_before has used it.
        if (it != learned_.end())
            learned = &it->second;
    }
    std::vector<RankedEntry> list =
        rank_suggestions(letters, dots, std::move(as_typed), suggestion_count, learned,
                         {&built_in, &user_}, word_forms_, walks);
    reorder_by_before(list, learned, {&before_, before, before_rule_});
    return list;
}

}  // namespace vantoli
