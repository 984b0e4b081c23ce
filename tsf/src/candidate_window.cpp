#include "candidate_window.h"

namespace vantoli::tsf {

void show_candidates(TfEditCookie, ITfContext*, ITfRange*, const CompositionEngine&) {}

void hide_candidates() {}

void destroy_candidate_window() {}

}  // namespace vantoli::tsf
