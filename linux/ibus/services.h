// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "word_files.h"

#include "session/user_word_files.h"
#include "suggest/word_store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vantoli::ibus {

// What every engine of the program shares: one word store, the user's word
// files that feed it, and where the preferences program is. The program's
// main owns it and hands it to each engine it makes. Used from the program's
// one thread: every IBus callback arrives on the GLib main loop that
// ibus_main runs, and the program starts no thread of its own.
struct EngineServices {
    WordStore words;
    linuxbase::FolderWordFiles folder;
    UserWordFiles files{words, folder};
    std::string preferences_program;

    EngineServices(std::optional<std::filesystem::path> data_folder, std::string preferences)
        : folder(std::move(data_folder)), preferences_program(std::move(preferences)) {}
};

}  // namespace vantoli::ibus
