#include "mouse_hook.h"

namespace vantoli::tsf {

void install_mouse_hook(TextService&) {}

void remove_mouse_hook() {}

}  // namespace vantoli::tsf
