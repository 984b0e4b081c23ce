// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win/tsf_declarations.h"

#include <optional>
#include <string>

namespace vantoli::tsf {

// The document's text before the selection, its last 64 characters at most:
// the word before the one that starts is read from it. Nothing where the
// document does not expose its text. An edit session call that changes
// nothing; the text is only handed to the typing session, never kept or
// logged.
std::optional<std::string> text_before_selection(TfEditCookie cookie, ITfContext* context);

}  // namespace vantoli::tsf
