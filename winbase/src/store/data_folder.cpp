// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/settings_store.h"

#include <windows.h>

#include <string>

namespace vantoli::store {

// Builds the folder path from APPDATA by asking for the size first and then reading the value.
std::optional<std::filesystem::path> data_folder() {
    const DWORD needed = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (needed == 0)
        return std::nullopt;
    std::wstring value(needed, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", value.data(), needed);
    // Success returns the length without the terminator, so 20 characters give needed 21 and
    // length 20; a larger result means the value grew between calls.
    if (length == 0 || length >= needed)
        return std::nullopt;
    value.resize(length);
    return std::filesystem::path(value) / L"Vantoli";
}

}  // namespace vantoli::store
