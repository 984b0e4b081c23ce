// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/settings_store.h"

#include <windows.h>

namespace vantoli::store {

// Reads the current user's settings one value at a time and hands them to typing_settings_from as
// optionals, so a missing value stays distinct from a stored 0.
std::optional<std::uint32_t> read_dword(const wchar_t* name) {
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, kSubKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size);
    // The type filter in the call makes a value that is not a REG_DWORD fail here too.
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

TypingSettings load_typing_settings() {
    StoredTypingValues stored;
    stored.mode = read_dword(kMode);
    stored.scheme = read_dword(kScheme);
    stored.suggestions = read_dword(kSuggestions);
    stored.space_as_typed = read_dword(kSpaceAsTyped);
    stored.suggestion_count = read_dword(kSuggestionCount);
    stored.learn = read_dword(kLearn);
    return typing_settings_from(stored);
}

}  // namespace vantoli::store
