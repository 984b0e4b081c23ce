// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "update/check_outcome.h"

namespace vantoli::update {

// Downloads the update file and judges it. Records LastUpdateCheck whenever
// the file arrived, before it is verified; nothing is fetched without a key.
CheckOutcome check_for_update();

}  // namespace vantoli::update
