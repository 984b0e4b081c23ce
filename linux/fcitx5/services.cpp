// SPDX-License-Identifier: GPL-3.0-or-later
#include "services.h"

#include "typing_store.h"

namespace vantoli::fcitx5 {

// Opens the typing settings once for the whole addon and reads them afresh on request, after
// running GLib's waiting work.
AddonServices::AddonServices(std::optional<std::filesystem::path> data_folder)
    : folder(std::move(data_folder)), settings(linuxbase::open_typing_settings()) {}

TypingSettings AddonServices::stored_settings() {
    // FALSE makes each pass non-blocking, so the loop ends once nothing is pending.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    return linuxbase::load_typing_settings(settings.get());
}

}  // namespace vantoli::fcitx5
