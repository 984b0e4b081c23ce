// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a session with one composition engine: settings, then a
// run of key presses and the calls the text service makes between keys. After
// every step the engine's invariants must hold, a key tried on a copy must do
// exactly what the real press then does, and the engine's answer to whether it
// wants a key (the text service's test before the real press) must match it.
// The engine searches a small index of its own, the starter list's words, so
// that the fuzzer spends its time on the engine rather than on walking the
// whole built-in word list.
//
// Input: two bytes of settings, then two bytes per step. Step byte 0:
//   bits 0-1 mode (3 is a mode number the engine does not know),
//   bit 2 Nepali off, bit 3 Shift, bit 4 Caps Lock, bit 5 Ctrl or Alt,
//   bit 6 a virtual key above 0xFF, bit 7 not a key but a call (bits 0-1:
//   take_commit, clear, choose, apply_settings).
// Step byte 1: the virtual key (low byte), or the call's argument.
#include "data/embedded_data.h"
#include "engine/composition_engine.h"
#include "fuzz_check.h"
#include "suggest/word_sources.h"
#include "suggest/word_store.h"
#include "text/char_sets.h"
#include "text/utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace vantoli;
using fuzz::check;

TypingSettings settings_from(std::uint8_t bits, std::uint8_t count) {
    TypingSettings s;
    s.mode = static_cast<TypingMode>(bits % 3);
    s.scheme = static_cast<RomanScheme>((bits >> 2) & 1u);
    s.suggestions = (bits & 0x08u) != 0;
    s.space_as_typed = (bits & 0x10u) != 0;
    s.learn = (bits & 0x20u) != 0;
    s.suggestion_count = count;  // unclamped: the engine clamps it itself
    return s;
}

KeyInput key_from(std::uint8_t bits, std::uint8_t key) {
    KeyInput k;
    k.mode = static_cast<TypingMode>(bits & 3u);
    k.nepali_on = (bits & 0x04u) == 0;
    k.modifiers = ((bits & 0x08u) != 0 ? kModShift : 0u) |
                  ((bits & 0x10u) != 0 ? kModCapsLock : 0u) |
                  ((bits & 0x20u) != 0 ? kModCtrlOrAlt : 0u);
    k.virtual_key = static_cast<std::uint16_t>(key | ((bits & 0x40u) != 0 ? 0x100u : 0u));
    return k;
}

void check_invariants(const CompositionEngine& e) {
    const auto& candidates = e.candidates();
    if (e.keys().empty())
        check(candidates.empty(), "no keys, no candidates");
    if (e.preeti())
        check(candidates.empty(), "Preeti mode has no candidates");
    if (!e.preeti() && !e.keys().empty()) {
        check(e.selected() < candidates.size(), "the selected index is valid");
        const std::string typed = e.as_typed_text();
        check(std::any_of(candidates.begin(), candidates.end(),
                          [&](const Candidate& c) { return c.text == typed; }),
              "the as-typed text is among the candidates");
        const std::size_t limit = e.suggestions() ? std::clamp(e.suggestion_count(), 2u, 9u) : 1u;
        check(candidates.size() <= limit, "no more candidates than the settings allow");
    }
    if (const auto& pick = e.pending_pick()) {
        check(all_ascii_letters(pick->typed), "a pending pick is learned only for a plain word");
    }
}

bool same_state(const CompositionEngine& a, const CompositionEngine& b) {
    return a.keys() == b.keys() && a.candidates() == b.candidates() &&
           a.selected() == b.selected() && a.default_index() == b.default_index() &&
           a.pending_pick() == b.pending_pick() && a.preeti() == b.preeti();
}

WordStore& fuzz_words() {
    static WordStore words(build_word_index(load_starter_records(data::starter_words_csv)));
    return words;
}

void press(CompositionEngine& engine, const KeyInput& key) {
    const std::string keys_before = engine.keys();
    const bool wanted = engine.wants_key(key);
    CompositionEngine trial = engine;
    const EngineOutcome tried = trial.handle_key(key);
    const EngineOutcome outcome = engine.handle_key(key);
    check(tried == outcome && same_state(trial, engine), "a key tried on a copy does the same");
    check(wanted == (outcome.kind != EngineOutcome::Kind::PassThrough),
          "the engine wants exactly the keys it uses");
    check(is_valid_utf8(outcome.text), "the outcome text is UTF-8");
    switch (outcome.kind) {
        case EngineOutcome::Kind::PassThrough:
            check(engine.keys() == keys_before, "a key passed through leaves the keys alone");
            break;
        case EngineOutcome::Kind::Update:
            check(!engine.keys().empty(), "an update shows a word being typed");
            check(outcome.text == engine.display_text(), "an update shows the display text");
            break;
        case EngineOutcome::Kind::Commit:
            check(engine.keys().empty(), "a commit ends the word");
            break;
    }
}

void call(CompositionEngine& engine, std::uint8_t bits, std::uint8_t arg) {
    switch (bits & 3u) {
        case 0:
            engine.take_commit();
            check(engine.keys().empty(), "take_commit ends the word");
            break;
        case 1:
            engine.clear();
            check(engine.keys().empty(), "clear ends the word");
            break;
        case 2:
            // A click on a row: only rows that are shown can be clicked.
            if (!engine.candidates().empty())
                engine.choose(arg % engine.candidates().size());
            break;
        default:
            engine.apply_settings(
                settings_from(arg, static_cast<std::uint8_t>((bits >> 2) & 0x1Fu)));
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    CompositionEngine engine(fuzz_words());
    engine.apply_settings(settings_from(data[0], data[1]));
    check_invariants(engine);
    for (std::size_t i = 2; i + 1 < size; i += 2) {
        if ((data[i] & 0x80u) != 0) {
            call(engine, data[i], data[i + 1]);
        } else {
            press(engine, key_from(data[i], data[i + 1]));
        }
        check_invariants(engine);
        engine.take_pending_pick();
    }
    return 0;
}
