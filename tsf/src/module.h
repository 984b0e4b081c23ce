// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace vantoli {
class WordStore;
}
namespace vantoli::tsf {
class WordFiles;
}

// Module-wide state: the library's handle, the counters that decide whether
// the library may be unloaded, and the word data that every text service of
// the process shares.
namespace vantoli::tsf::module {

void set_handle(HINSTANCE instance);
HINSTANCE handle();

void object_created();
void object_destroyed();
void lock(bool increment);

// Once the window classes exist they point at this library's window
// procedure, so the library must stay loaded for the rest of the process.
void mark_window_classes_registered();
bool window_classes_registered();

bool can_unload();

// The word sources of every engine in the process: the built-in index, the
// downloaded starter list, the user's words and the learned picks, each
// behind the lock the store keeps beside it.
WordStore& word_store();
// The user's word files, loaded into that store.
WordFiles& word_files();

}  // namespace vantoli::tsf::module
