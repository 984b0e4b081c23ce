#pragma once

#include "tsf_declarations.h"

namespace vantoli::tsf {

class TextService;

// The short-lived hint near the caret that shows the new state after a switch.
void show_mode_hint(TextService& service, ITfContext* context, bool nepali_on);
void hide_mode_hint();
// At deactivation: destroys this thread's hint window, if any.
void destroy_mode_hint();
// WM_PAINT of the hint window.
void paint_hint(HWND window);

}  // namespace vantoli::tsf
