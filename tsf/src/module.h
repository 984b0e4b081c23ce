#pragma once

#include <windows.h>

// Module-wide state: the library's handle and the counters that decide
// whether the library may be unloaded.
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

}  // namespace vantoli::tsf::module
