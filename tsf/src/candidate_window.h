// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field_group.h"
#include "ui.h"
#include "win/tsf_declarations.h"

#include "engine/candidate.h"
#include "engine/composition_engine.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vantoli::tsf {

// The list of suggestions below the word being typed. Shown after every
// composition update while the engine offers more than one candidate; hidden
// otherwise.
class CandidateWindow final : PopupContent {
  public:
    // Shows the engine's list below the composition, or hides the window when
    // there is nothing to choose. Whether the window is shown.
    bool show(TfEditCookie cookie, ITfContext* context, ITfRange* composition_range,
              const CompositionEngine& engine);
    void hide() const;
    // At deactivation.
    void destroy() { popup_.destroy(); }

    // Whether `window` is this candidate window.
    bool is(HWND window) const { return popup_.exists() && window == popup_.handle(); }
    // The row of the shown list under a click at `cursor` (screen coordinates):
    // below the header, counted in whole rows.
    std::optional<std::size_t> row_at(POINT cursor);

  private:
    // The copy of the engine's list that the window shows.
    struct ShownList {
        std::string typed;
        std::vector<Candidate> entries;
        std::size_t selected = 0;
    };

    void paint(HWND window) override;
    bool timer(UINT_PTR) override { return false; }
    LRESULT client_object(HWND window, WPARAM w) override;

    Popup popup_{L"VantoliCandidates", *this};
    FieldGroup<ShownList> shown_;
};

}  // namespace vantoli::tsf
