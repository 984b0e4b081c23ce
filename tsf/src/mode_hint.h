// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui.h"
#include "win/tsf_declarations.h"

namespace vantoli::tsf {

// The short-lived hint near the caret that shows the new state after a switch.
class ModeHint final : PopupContent {
  public:
    // Shows the hint for `nepali_on` next to the caret of `context` (read in an
    // edit session of `client`), or of the foreground thread. Whether it is shown.
    bool show(TfClientId client, ITfContext* context, bool nepali_on);
    void hide() const;
    // At deactivation.
    void destroy() { popup_.destroy(); }

  private:
    void paint(HWND window) override;
    bool timer(UINT_PTR id) override;
    LRESULT client_object(HWND window, WPARAM w) override;

    Popup popup_{L"VantoliHint", *this};
    bool nepali_ = true;  // the mode the hint shows
};

}  // namespace vantoli::tsf
