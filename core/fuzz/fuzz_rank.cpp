// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as Romanized words typed into a session over the whole
// built-in word data, with word forms composed, the learned picks of the
// session's own choices, and the word before from its own commits. After every
// key the candidate list must be whole: distinct entries, no more than the
// count setting allows, the as-typed entry at most once (a word of the same
// text stands for it). The sanitizers watch the
// search and the ranking, which keep views of the index's texts and of the
// forms they make while the list grows.
//
// Input: a byte for the count setting, then one byte per key: a letter of the
// Romanized scheme (its low 6 bits pick it), a space (bit 6 set: commit the
// highlighted entry), or Down before that space (bits 6 and 7).
#include "engine/virtual_keys.h"
#include "fuzz_check.h"
#include "session/typing_session.h"
#include "suggest/rank_suggestions.h"
#include "suggest/word_store.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

namespace {

using namespace vantoli;
using fuzz::check;

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzADGHIJKLMNRSTUaeiouhn";

void check_list(const TypingSession& session, std::size_t limit) {
    const auto& candidates = session.engine().candidates();
    if (candidates.empty())
        return;
    check(candidates.size() <= limit, "no more entries than the count setting allows");
    std::set<std::string_view> texts;
    for (const Candidate& c : candidates) {
        check(!c.text.empty(), "no empty entry");
        check(texts.insert(c.text).second, "each entry once");
    }
    check(std::count_if(candidates.begin(), candidates.end(),
                        [](const Candidate& c) { return c.as_typed; }) <= 1,
          "the as-typed entry at most once");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // A store of its own for each input, so that the picks it learns are the
    // input's alone and a saved input does again what it did.
    WordStore words;
    TypingSession session(words);
    TypingSettings settings;
    settings.suggestion_count = 1u + data[0] % 12u;
    session.apply_settings(settings);
    const std::size_t limit = candidate_limit(settings.suggestion_count);
    for (std::size_t i = 1; i < size; ++i) {
        const std::uint8_t b = data[i];
        if ((b & 0xC0u) == 0xC0u)
            session.key({vk::kDown, 0});
        if ((b & 0x40u) != 0) {
            session.key({vk::kSpace, 0});
        } else {
            const std::optional<UsKey> us =
                us_key_for(static_cast<unsigned char>(kLetters[b % kLetters.size()]));
            if (!us)
                continue;
            session.key({us->virtual_key, us->shift ? kModShift : 0u});
        }
        check_list(session, limit);
    }
    return 0;
}
