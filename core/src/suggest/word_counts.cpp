// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/word_counts.h"

#include "text/lines.h"

#include <set>

namespace vantoli {
namespace {

// Counted as the file stands: a line with a key and nothing after the TAB counts,
// although the text service skips it when loading.
template <typename Key>
std::set<Key> keys_of(std::string_view learned_text) {
    std::set<Key> keys;
    for (std::string_view line : split_lines(learned_text)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string_view::npos && tab > 0)
            keys.emplace(line.substr(0, tab));
    }
    return keys;
}

}  // namespace

std::size_t count_learned_keys(std::string_view learned_text) {
    return keys_of<std::string_view>(learned_text).size();
}

std::set<std::string> learned_keys(std::string_view learned_text) {
    return keys_of<std::string>(learned_text);
}

std::string learned_count_text(std::size_t count) {
    if (count == 0)
        return "Nothing learned yet.";
    if (count == 1)
        return "1 word learned.";
    return std::to_string(count) + " words learned.";
}

}  // namespace vantoli
