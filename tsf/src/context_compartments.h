// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win/tsf_declarations.h"

namespace vantoli::tsf {

// Whether the context asks text services to leave its keys alone: its keyboard
// is disabled (GUID_COMPARTMENT_KEYBOARD_DISABLED, as in a read-only field) or
// it is an empty context that takes no text (GUID_COMPARTMENT_EMPTYCONTEXT).
// A compartment that cannot be read counts as not set, so typing goes on.
bool context_leaves_keys_alone(ITfContext* context);

}  // namespace vantoli::tsf
