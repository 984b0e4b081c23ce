/*
 * Works out the user's data folder from the environment alone: an empty or relative XDG_DATA_HOME
 * counts as unset, and the disk is never touched.
 */
#include "data_folder.h"

#include <cstdlib>

namespace vantoli::gnome {

std::optional<std::filesystem::path> data_folder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home != nullptr && data_home[0] == '/')
        return std::filesystem::path(data_home) / "vantoli";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
        return std::nullopt;
    return std::filesystem::path(home) / ".local" / "share" / "vantoli";
}

}  // namespace vantoli::gnome
