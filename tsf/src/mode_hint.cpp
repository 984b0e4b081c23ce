#include "mode_hint.h"

namespace vantoli::tsf {

void show_mode_hint(TextService&, ITfContext*, bool) {}

void hide_mode_hint() {}

void destroy_mode_hint() {}

}  // namespace vantoli::tsf
