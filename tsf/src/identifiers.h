// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keyboard/identity.h"

#include <windows.h>

// The fixed identifiers of the service: how Windows knows the keyboard, and
// the service's own display attribute and switch key chord.
namespace vantoli::tsf {

using keyboard::kClsid;
using keyboard::kDescription;
using keyboard::kLanguage;
using keyboard::kProfileGuid;
using keyboard::kSubstituteLayout;
using keyboard::kSwitchKeyGuid;

// {C6D91C73-3842-44BD-A23D-D5C048F4AF1C}
inline constexpr GUID kDisplayAttributeGuid = {
    0xc6d91c73, 0x3842, 0x44bd, {0xa2, 0x3d, 0xd5, 0xc0, 0x48, 0xf4, 0xaf, 0x1c}};

inline constexpr wchar_t kSwitchKeyDescription[] = L"Switch between Nepali and English";
inline constexpr wchar_t kDisplayAttributeDescription[] = L"Vantoli: word being typed";

// Virtual-key codes of letters equal their capital ASCII codes.
inline constexpr UINT kSwitchKey = 0x47;  // G, with Ctrl

}  // namespace vantoli::tsf
