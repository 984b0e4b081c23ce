// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/composition_engine.h"

#include <fcitx/candidatelist.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace vantoli::fcitx5 {

// What a click on an entry does: commit candidate `index`.
using ChooseCandidate = std::function<void(std::size_t index)>;

// The suggestions of the word being typed as Fcitx's candidate list: one page,
// numbered 1 to N, upright, the highlighted entry where the engine has it, and
// "as typed" after the plain conversion of the keys.
std::unique_ptr<fcitx::CandidateList> make_candidate_list(const std::vector<Candidate>& candidates,
                                                          std::size_t selected,
                                                          const ChooseCandidate& choose);

}  // namespace vantoli::fcitx5
