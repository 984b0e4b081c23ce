// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/settings_write.h"

#include <windows.h>

namespace vantoli::store {

bool write_dword(const wchar_t* name, std::uint32_t value) {
    const DWORD data = value;
    return RegSetKeyValueW(HKEY_CURRENT_USER, kSubKey, name, REG_DWORD, &data, sizeof(data)) ==
           ERROR_SUCCESS;
}

void save_typing_settings(const TypingSettings& s) {
    // Always all six, in this order, so a reader never mixes two records for long.
    write_dword(kMode, stored_number(s.mode));
    write_dword(kScheme, stored_number(s.scheme));
    write_dword(kSuggestions, s.suggestions ? 1 : 0);
    write_dword(kSpaceAsTyped, s.space_as_typed ? 1 : 0);
    write_dword(kSuggestionCount, s.suggestion_count);
    write_dword(kLearn, s.learn ? 1 : 0);
}

}  // namespace vantoli::store
