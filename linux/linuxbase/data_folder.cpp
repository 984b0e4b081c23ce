// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace vantoli::linuxbase {

// Finds the per-user data folder from the environment and creates it on request; a relative or
// empty variable counts as unset.
std::optional<std::filesystem::path> data_folder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home != nullptr && data_home[0] == '/')
        return std::filesystem::path(data_home) / "vantoli";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
        return std::nullopt;
    return std::filesystem::path(home) / ".local" / "share" / "vantoli";
}

bool make_data_folder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    // Only this last folder gets mode 0700. A failure to make the parents shows up here as a
    // failed mkdir, and an existing folder keeps its mode.
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace vantoli::linuxbase
