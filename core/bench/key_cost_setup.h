#pragma once

#include "engine/composition_engine.h"
#include "suggest/word_store.h"

namespace vantoli::bench {

// What key_cost types with: the built-in word data as a program owns it, an
// engine with the default settings, and the text service's test of a key.
using WordSourcesForBench = WordStore;

inline CompositionEngine suggesting_engine(WordStore& words) {
    CompositionEngine engine(words);
    engine.apply_settings(TypingSettings{});
    return engine;
}

inline void test_key(const CompositionEngine& engine, const KeyInput& key) {
    static_cast<void>(engine.wants_key(key));
}

}  // namespace vantoli::bench
