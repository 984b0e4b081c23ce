#pragma once

#include "tsf_declarations.h"

#include "engine/composition_engine.h"

#include <cstddef>
#include <optional>

namespace vantoli::tsf {

// The list of suggestions below the word being typed, one window per thread.
// Shown after every composition update while the engine offers more than one
// candidate; hidden otherwise.
void show_candidates(TfEditCookie cookie, ITfContext* context, ITfRange* composition_range,
                     const CompositionEngine& engine);
void hide_candidates();
// At deactivation: destroys this thread's candidate window, if any.
void destroy_candidate_window();
// The row of the shown list under a click at `cursor` (screen coordinates) on
// a candidate window: below the header, counted in whole rows.
std::optional<std::size_t> candidate_row_at(HWND window, POINT cursor);
// WM_PAINT of a candidate window.
void paint_candidates(HWND window);

}  // namespace vantoli::tsf
