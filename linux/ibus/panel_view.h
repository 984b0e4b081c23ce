// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gobject_ref.h"

#include "engine/candidate.h"

#include <ibus.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vantoli::ibus {

// What the program and the panel show for the focused context: the word
// being typed, the list and the auxiliary text. Each goes through the daemon
// to the program or the panel, so a part is sent only when it differs from
// what was sent last.
class PanelView {
  public:
    explicit PanelView(IBusEngine* engine);

    // The word being typed, underlined, the caret after it; "" hides it.
    void show_word(const std::string& text);
    // The suggestions with the highlighted one; fewer than two hide the list.
    void show_list(const std::vector<Candidate>& candidates, std::size_t selected);
    // The line above the list (the typed letters) or the hint after a switch;
    // none hides it.
    void show_aux(const std::optional<std::string>& text);
    // The word ended: it is hidden and committed (the list is the caller's).
    void commit(const std::string& text);
    // The program has ended the word itself (the field lost the focus, the
    // caret moved): the list goes; the program has dropped what it showed.
    void word_ended_by_program();
    // The daemon shows nothing of the engine's for a newly focused context.
    void forget();

  private:
    IBusEngine* engine_;
    // What was sent last: none for hidden.
    std::optional<std::string> word_;
    std::optional<std::string> aux_;
    bool list_shown_ = false;
    std::vector<Candidate> candidates_;
    std::size_t selected_ = 0;
    linuxbase::GRef<IBusLookupTable> table_;
};

}  // namespace vantoli::ibus
