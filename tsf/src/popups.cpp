// SPDX-License-Identifier: GPL-3.0-or-later
// The popups of one text service: at most one of the candidate list and the
// mode hint is shown at a time.

#include "popups.h"

namespace vantoli::tsf {

void Popups::offer_list_element(const ComPtr<ITfThreadMgr>& thread_manager, ListActions& actions) {
    if (element_)
        element_->detach();
    element_.reset();
    if (const auto manager = thread_manager.query<ITfUIElementMgr>())
        element_ = make_com<CandidateElement>(manager, actions);
}

void Popups::destroy_windows() {
    if (element_)
        element_->detach();
    element_.reset();
    candidates_.destroy();
    hint_.destroy();
}

void Popups::show_candidates(TfEditCookie cookie, ITfContext* context, ITfRange* composition_range,
                             const CompositionEngine& engine) {
    if (engine.candidates().size() <= 1) {
        hide_candidates();
        return;
    }
    if (element_ && !element_->present(context, engine)) {
        candidates_.hide();
        return;
    }
    if (candidates_.show(cookie, context, composition_range, engine))
        hint_.hide();
}

void Popups::hide_candidates() {
    candidates_.hide();
    if (element_)
        element_->end();
}

void Popups::show_mode_hint(TfClientId client, ITfContext* context, bool nepali_on) {
    if (hint_.show(client, context, nepali_on))
        candidates_.hide();
}

}  // namespace vantoli::tsf
