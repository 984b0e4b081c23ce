// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/settings_store.h"

#include <cstdint>

// The settings program's half of the store: writing values, and the clock
// that the stored times come from. The text service links it only for the
// typing mode and scheme that its language-bar menu changes.
namespace vantoli::store {

// Creates the key when needed; callers ignore failures.
bool write_dword(const wchar_t* name, std::uint32_t value);
// All six values, always together.
void save_typing_settings(const TypingSettings& settings);

// Whole seconds since 1970-01-01 UTC from the system clock, at most 4294967295.
std::uint32_t now_unix_seconds();
// The same from a FILETIME count of 100 ns units since 1601-01-01.
std::uint32_t unix_seconds_from_file_time(std::uint64_t file_time);

}  // namespace vantoli::store
