// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win/utf16.h"

#include <filesystem>

// Files of the build, passed in by CMake as host paths (Wine's Z: drive).
namespace vantoli::app::testing {

inline std::filesystem::path host_path(const char* path) {
    return std::filesystem::path(L"Z:" + win::to_utf16(path));
}

inline std::filesystem::path settings_exe() {
    return host_path(VANTOLI_SETTINGS_EXE);
}
inline std::filesystem::path keyed_settings_exe() {
    return host_path(VANTOLI_KEYED_SETTINGS_EXE);
}
inline std::filesystem::path assembled_notices() {
    return host_path(VANTOLI_NOTICES_FILE);
}

}  // namespace vantoli::app::testing
