// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Windows base library's COM pointer holder, under the name the service uses.
#include "win/com_ptr.h"

namespace vantoli::tsf {

using win::ComPtr;

}  // namespace vantoli::tsf
