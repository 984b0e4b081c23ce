// SPDX-License-Identifier: GPL-3.0-or-later
#include "module.h"

#include "word_files.h"

#include "suggest/word_store.h"

#include <atomic>
#include <cstdint>

namespace vantoli::tsf::module {
namespace {

// Keeps the state the whole library shares. Objects and locks are counted as they come and go, and
// can_unload() reads those counts; they are atomic, so threads may change them at once.
HINSTANCE g_instance = nullptr;
std::atomic<std::int64_t> g_live_objects{0};
std::atomic<std::int64_t> g_locks{0};
std::atomic<bool> g_window_classes{false};
// Constant data and empty containers: constructing them at load costs nothing.
WordStore g_word_store;
// Holds on to g_word_store, so it stays declared after it: construction follows that order.
WordFiles g_word_files{g_word_store};

}  // namespace

void set_handle(HINSTANCE instance) {
    g_instance = instance;
}
HINSTANCE handle() {
    return g_instance;
}

void object_created() {
    g_live_objects.fetch_add(1);
}
void object_destroyed() {
    g_live_objects.fetch_sub(1);
}
void lock(bool increment) {
    g_locks.fetch_add(increment ? 1 : -1);
}

void mark_window_classes_registered() {
    g_window_classes.store(true);
}
bool window_classes_registered() {
    return g_window_classes.load();
}

WordStore& word_store() {
    return g_word_store;
}
WordFiles& word_files() {
    return g_word_files;
}

bool can_unload() {
    // Nothing clears the window-class flag, so once set this stays false.
    return g_live_objects.load() == 0 && g_locks.load() == 0 && !g_window_classes.load();
}

}  // namespace vantoli::tsf::module
