// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_suggestions.h"

#include "engine/composition_engine.h"
#include "engine/key_input.h"
#include "text/utf8.h"

namespace vantoli::web {

// Replays the word as key presses on a temporary engine that shares the session's word store and
// settings, then returns that engine's candidates. An empty word presses no key.
std::vector<Candidate> word_suggestions(const TypingSession& typing, std::string_view word) {
    WordStore* words = typing.engine().word_store();
    CompositionEngine fresh = words != nullptr ? CompositionEngine(*words) : CompositionEngine();
    const TypingSettings& settings = typing.settings();
    fresh.apply_settings(settings);
    for (const char32_t c : decode_utf8(word)) {
        const std::optional<UsKey> us = us_key_for(c);
        if (!us)
            return {};
        const EngineOutcome outcome = fresh.handle_key(
            KeyInput{settings.mode, us->virtual_key, us->shift ? kModShift : 0u, true});
        // Anything but an update means the key did not simply extend the word, so the candidates
        // would not belong to the whole of it.
        if (outcome.kind != EngineOutcome::Kind::Update)
            return {};
    }
    return fresh.candidates();
}

}  // namespace vantoli::web
