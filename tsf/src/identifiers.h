/*
 * Holds the constants that name the service, its profile, display attribute and switch key, with
 * their language and texts. The class factory, the attribute code and the key sink compare
 * incoming GUIDs with these, so a changed value makes them turn down callers that still use the
 * old one.
 */
#pragma once

#include <windows.h>

// The fixed identifiers under which the service is known to Windows.
namespace vantoli::tsf {

// {70A2CDBF-C3C8-4296-ADBA-89696B999B4D}
inline constexpr CLSID kClsid = {
    0x70a2cdbf, 0xc3c8, 0x4296, {0xad, 0xba, 0x89, 0x69, 0x6b, 0x99, 0x9b, 0x4d}};
// {4C0739DE-FBF8-4915-A899-35280DF7C6FA}
inline constexpr GUID kProfileGuid = {
    0x4c0739de, 0xfbf8, 0x4915, {0xa8, 0x99, 0x35, 0x28, 0x0d, 0xf7, 0xc6, 0xfa}};
// {C6D91C73-3842-44BD-A23D-D5C048F4AF1C}
inline constexpr GUID kDisplayAttributeGuid = {
    0xc6d91c73, 0x3842, 0x44bd, {0xa2, 0x3d, 0xd5, 0xc0, 0x48, 0xf4, 0xaf, 0x1c}};
// {3FAA0CE6-E69F-4BEB-93BF-9E76D2EE3F80}
inline constexpr GUID kSwitchKeyGuid = {
    0x3faa0ce6, 0xe69f, 0x4beb, {0x93, 0xbf, 0x9e, 0x76, 0xd2, 0xee, 0x3f, 0x80}};

inline constexpr LANGID kLanguage = 0x0461;  // Nepali (Nepal)
// Not constexpr, because a cast from integer to handle is not a constant expression. Low and high
// word are both 0x0409.
inline const HKL kSubstituteLayout = reinterpret_cast<HKL>(static_cast<ULONG_PTR>(0x04090409));

inline constexpr wchar_t kDescription[] = L"Vantoli";
inline constexpr wchar_t kSwitchKeyDescription[] = L"Switch between Nepali and English";
inline constexpr wchar_t kDisplayAttributeDescription[] = L"Vantoli: word being typed";

// Virtual-key codes of letters equal their capital ASCII codes.
inline constexpr UINT kSwitchKey = 0x47;  // G, with Ctrl

}  // namespace vantoli::tsf
