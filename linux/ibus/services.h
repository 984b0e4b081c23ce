#pragma once

#include "word_files.h"

#include "suggest/word_store.h"

#include <string>

namespace vantoli::ibus {

// What every engine of the program shares: one word store, the user's word
// files that feed it, and where the preferences program is. The program's
// main owns it and hands it to each engine it makes.
struct EngineServices {
    WordStore words;
    UserWordFiles files;
    std::string preferences_program;

    EngineServices(std::optional<std::filesystem::path> folder, std::string preferences)
        : files(words, std::move(folder)), preferences_program(std::move(preferences)) {}
};

}  // namespace vantoli::ibus
