// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantoli::tsf {

// Starts the settings program of this installation. The installer puts it in
// the installation folder and this library in a version's folder below it, so
// it is looked for next to the library and up to two folders above. Whether
// it was started.
bool start_settings_program();

}  // namespace vantoli::tsf
