// SPDX-License-Identifier: GPL-3.0-or-later
// The popups of one text service: at most one of the candidate list and the
// mode hint is shown at a time.

#include "popups.h"

namespace vantoli::tsf {

void Popups::destroy_windows() {
    candidates_.destroy();
    hint_.destroy();
}

void Popups::show_candidates(TfEditCookie cookie, ITfContext* context, ITfRange* composition_range,
                             const CompositionEngine& engine) {
    if (candidates_.show(cookie, context, composition_range, engine))
        hint_.hide();
}

void Popups::show_mode_hint(TfClientId client, ITfContext* context, bool nepali_on) {
    if (hint_.show(client, context, nepali_on))
        candidates_.hide();
}

}  // namespace vantoli::tsf
