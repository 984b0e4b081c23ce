/*
 * Checks that rule files are parsed on demand, by comparing the mask of parsed files before and
 * after keys go through the engine. Order matters: the mask must start at zero, and the
 * Traditional keys must come before the roman one, which adds its own file's bit.
 */
#include "data/rule_file.h"
#include "engine/composition_engine.h"
#include "engine/virtual_keys.h"

#include <gtest/gtest.h>

namespace vantoli {
namespace {

// This program is its own process: nothing has been parsed before the first key.
TEST(LazyParse, TraditionalTypingParsesOnlyItsOwnFile) {
    EXPECT_EQ(data::parsed_rule_files(), 0u);
    CompositionEngine engine;
    engine.apply_settings(TypingSettings{.mode = TypingMode::Traditional, .suggestions = false});
    for (std::uint16_t key : {std::uint16_t{'K'}, vk::kSpace, vk::kOem4, std::uint16_t{'5'}}) {
        KeyInput k;
        k.mode = TypingMode::Traditional;
        k.virtual_key = key;
        EXPECT_EQ(engine.handle_key(k).kind, EngineOutcome::Kind::Commit);
    }
    EXPECT_EQ(data::parsed_rule_files(), unsigned{data::kLayoutsFile});

    KeyInput roman;
    // This key keeps KeyInput's default mode, and the engine follows it although the settings
    // applied above say Traditional.
    roman.virtual_key = 'K';
    engine.handle_key(roman);
    EXPECT_EQ(data::parsed_rule_files(), data::kLayoutsFile | data::kRomanRulesFile);
}

}  // namespace
}  // namespace vantoli
