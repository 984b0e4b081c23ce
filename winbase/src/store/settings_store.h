// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typing/typing_settings.h"

#include <cstdint>
#include <filesystem>
#include <optional>

// The per-user settings (REG_DWORD values under HKEY_CURRENT_USER\Software\Vantoli)
// and the per-user data folder: the reading half, which both programs link.
// Every call opens the key anew; nothing is cached. The writing half is
// store/settings_write.h.
namespace vantoli::store {

// Registry value names.
inline constexpr wchar_t kMode[] = L"Mode";
inline constexpr wchar_t kScheme[] = L"Scheme";
inline constexpr wchar_t kSuggestions[] = L"Suggestions";
inline constexpr wchar_t kSpaceAsTyped[] = L"SpaceAsTyped";
inline constexpr wchar_t kSuggestionCount[] = L"SuggestionCount";
inline constexpr wchar_t kLearn[] = L"Learn";
inline constexpr wchar_t kDebugLog[] = L"DebugLog";
inline constexpr wchar_t kUpdateCheck[] = L"UpdateCheck";
inline constexpr wchar_t kLastUpdateCheck[] = L"LastUpdateCheck";
inline constexpr wchar_t kLastUpdateNotice[] = L"LastUpdateNotice";
inline constexpr wchar_t kWordsVersion[] = L"WordsVersion";

inline constexpr wchar_t kSubKey[] = L"Software\\Vantoli";

// Absent when the value is missing, of another type or unreadable.
std::optional<std::uint32_t> read_dword(const wchar_t* name);
TypingSettings load_typing_settings();

// %APPDATA%\Vantoli, or none when APPDATA is not set.
std::optional<std::filesystem::path> data_folder();

// File names inside the data folder.
inline constexpr wchar_t kLearnedFile[] = L"learned.tsv";
inline constexpr wchar_t kMyWordsFile[] = L"my-words.txt";
inline constexpr wchar_t kStarterWordsFile[] = L"starter-words.csv";
inline constexpr wchar_t kStarterWordsPartFile[] = L"starter-words.csv.part";

}  // namespace vantoli::store
