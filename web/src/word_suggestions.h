// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/candidate.h"
#include "session/typing_session.h"

#include <string_view>
#include <vector>

namespace vantoli::web {

// The list the engine shows once the whole of `word` (Latin letters, as a
// phone's keyboard hands them over) has been typed, with the session's
// settings and words; empty when a character of it is no key of a US keyboard
// or ends the word. The session's own word being typed is left as it is.
std::vector<Candidate> word_suggestions(const TypingSession& typing, std::string_view word);

}  // namespace vantoli::web
