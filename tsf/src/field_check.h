// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text_service.h"

namespace vantoli::tsf {

// Reads the input scopes declared at the caret and at the start of the
// document: Private for password, PIN and e-mail fields, else Ordinary.
// An edit session callback; changes nothing in the document.
FieldVerdict field_check_edit(TfEditCookie cookie, ITfContext* context);

}  // namespace vantoli::tsf
