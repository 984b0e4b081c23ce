// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/run_program.h"

#include "app/windowed_entry.h"
#include "modes/command_line.h"
#include "update/installer.h"

namespace vantoli::app {

int run_program() {
    // An update installed since the last start no longer needs its installer.
    update::remove_spent_installers();
    // An unattended switch as the first argument runs instead of the window.
    if (const std::optional<int> code = modes::run_unattended_mode_from_command_line())
        return *code;
    return run_windowed();
}

}  // namespace vantoli::app
