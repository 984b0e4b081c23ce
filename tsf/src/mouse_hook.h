#pragma once

namespace vantoli::tsf {

class TextService;

// The thread's mouse hook: a click on a candidate picks it, a click elsewhere
// commits the word first. Installed at activation, removed at deactivation.
void install_mouse_hook(TextService& service);
void remove_mouse_hook();

}  // namespace vantoli::tsf
