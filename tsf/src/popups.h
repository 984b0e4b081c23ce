// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "candidate_element.h"
#include "candidate_window.h"
#include "mode_hint.h"
#include "mouse_hook.h"
#include "win/tsf_declarations.h"

#include "engine/composition_engine.h"

namespace vantoli::tsf {

// The popups of the text service's thread, the mouse hook that serves them,
// and the list's UI element. The service owns them; they know the service
// only as the ClickTarget and ListActions it hands them from activation to
// deactivation, and hold no reference to it.
class Popups {
  public:
    // At activation and deactivation.
    void install_mouse_hook(ClickTarget& target) { mouse_hook_.install(target); }
    void remove_mouse_hook() { mouse_hook_.remove(); }
    // The list is offered as a UI element through the thread manager's UI
    // element manager, when it has one.
    void offer_list_element(const ComPtr<ITfThreadMgr>& thread_manager, ListActions& actions);
    void destroy_windows();

    // After every composition update; the shown list hides the hint. A
    // program that draws the list itself gets the element and no window.
    void show_candidates(TfEditCookie cookie, ITfContext* context, ITfRange* composition_range,
                         const CompositionEngine& engine);
    void hide_candidates();
    // After a switch; the shown hint hides the list.
    void show_mode_hint(TfClientId client, ITfContext* context, bool nepali_on);

  private:
    CandidateWindow candidates_;
    ComPtr<CandidateElement> element_;
    ModeHint hint_;
    MouseHook mouse_hook_{candidates_};
};

}  // namespace vantoli::tsf
