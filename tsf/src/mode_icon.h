// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win/gdi.h"

namespace vantoli::tsf {

// The input mode's icon for the taskbar, drawn at the size of a small icon:
// अ on the accent colour for Nepali, A for English, in the palette in effect.
win::Icon make_mode_icon(bool nepali);

}  // namespace vantoli::tsf
