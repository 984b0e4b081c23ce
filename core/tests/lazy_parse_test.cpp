// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/embedded_data.h"
#include "engine/composition_engine.h"
#include "engine/virtual_keys.h"
#include "layouts/traditional.h"
#include "preeti/preeti_rules.h"
#include "roman/rule_data.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

// Every allocation of this program is counted: parsing a rule file allocates
// far more often than typing a key with the tables already built, so the count
// across a key shows whether that key built a mode's tables.
namespace {
std::size_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace vantoli {
namespace {

std::size_t allocations_of(const std::function<void()>& run) {
    const std::size_t before = allocations;
    run();
    return allocations - before;
}

struct ModeCase {
    const char* name;
    TypingMode mode;
    std::vector<std::uint16_t> keys;
    std::function<void()> parse;  // parses the mode's rule file, without keeping it
};

// This program is its own process: nothing has been parsed before the first
// key. Each mode's first key pays for parsing the mode's rule file, so no mode
// typed before it (nor starting the program) parsed that file; the keys after
// it cost less than the parse, so the tables are kept.
TEST(LazyParse, EachModeParsesItsRuleFileAtItsFirstKey) {
    const std::vector<ModeCase> cases = {
        {"Traditional",
         TypingMode::Traditional,
         {'K', vk::kSpace, vk::kOem4, '5'},
         [] { parse_layouts(data::layouts_json); }},
        {"Romanized",
         TypingMode::Romanized,
         {'K', 'A', 'M'},
         [] { parse_roman_rules(data::roman_rules_json); }},
        {"Preeti",
         TypingMode::Preeti,
         {'K', 'A', 'M'},
         [] { parse_preeti_rules(data::preeti_rules_json); }},
    };
    CompositionEngine engine;
    engine.apply_settings(TypingSettings{.mode = TypingMode::Traditional, .suggestions = false});
    for (const ModeCase& c : cases) {
        // The first parse of a file may set up what later ones reuse.
        c.parse();
        const std::size_t parse = allocations_of(c.parse);
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            KeyInput key;
            key.mode = c.mode;
            key.virtual_key = c.keys[i];
            const std::size_t count = allocations_of([&] { engine.handle_key(key); });
            if (i == 0) {
                EXPECT_GE(count, parse) << c.name << ": the first key parses the rule file";
            } else {
                EXPECT_LT(count, parse) << c.name << ": key " << i << " reuses the tables";
            }
        }
    }
}

}  // namespace
}  // namespace vantoli
