// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vantoli::linuxbase {

// Writes every byte to the descriptor, going on after short writes and
// interruptions. 0, or the errno (ENOSPC when the disk took nothing).
int write_all(int fd, std::string_view bytes);

}  // namespace vantoli::linuxbase
