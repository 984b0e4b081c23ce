// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// The fixed identifiers under which the keyboard is known to Windows: the text
// service registers itself under them, and the installer's checks look them up.
namespace vantoli::keyboard {

// {70A2CDBF-C3C8-4296-ADBA-89696B999B4D}
inline constexpr CLSID kClsid = {
    0x70a2cdbf, 0xc3c8, 0x4296, {0xad, 0xba, 0x89, 0x69, 0x6b, 0x99, 0x9b, 0x4d}};
// {4C0739DE-FBF8-4915-A899-35280DF7C6FA}
inline constexpr GUID kProfileGuid = {
    0x4c0739de, 0xfbf8, 0x4915, {0xa8, 0x99, 0x35, 0x28, 0x0d, 0xf7, 0xc6, 0xfa}};

// The preserved key Ctrl+G that switches between Nepali and English.
// {3FAA0CE6-E69F-4BEB-93BF-9E76D2EE3F80}
inline constexpr GUID kSwitchKeyGuid = {
    0x3faa0ce6, 0xe69f, 0x4beb, {0x93, 0xbf, 0x9e, 0x76, 0xd2, 0xee, 0x3f, 0x80}};

inline constexpr LANGID kLanguage = 0x0461;  // Nepali (Nepal)
inline const HKL kSubstituteLayout = reinterpret_cast<HKL>(static_cast<ULONG_PTR>(0x04090409));

inline constexpr wchar_t kDescription[] = L"Vantoli";

}  // namespace vantoli::keyboard
