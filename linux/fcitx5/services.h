// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gobject_ref.h"
#include "word_files.h"

#include "session/user_word_files.h"
#include "suggest/word_store.h"
#include "typing/typing_settings.h"

#include <gio/gio.h>

#include <filesystem>
#include <optional>

namespace vantoli::fcitx5 {

// What every input context of the addon shares: one word store, the user's
// word files that feed it, and the typing settings in GSettings. Fcitx runs
// every call of an input method on its one event loop, so this is used from
// one thread.
struct AddonServices {
    WordStore words;
    linuxbase::FolderWordFiles folder;
    UserWordFiles files{words, folder};
    linuxbase::GRef<GSettings> settings;

    explicit AddonServices(std::optional<std::filesystem::path> data_folder);

    // The stored settings as they are now. Fcitx runs no GLib main loop, so
    // what GSettings has heard of a change is taken in first.
    TypingSettings stored_settings();
};

}  // namespace vantoli::fcitx5
