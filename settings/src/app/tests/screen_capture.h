// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

namespace vantoli::app::testing {

// The client area of `window` as it is on the screen, as a 24-bit bottom-up BMP file.
bool capture_client_area(HWND window, const std::filesystem::path& file);

// The prefix maps "Segoe UI" to a Latin-only font, and Wine draws shaped Devanagari in
// static text from the control's own font only. While the program starts (it reads the
// font table then), the name is mapped to FreeSans, which has Latin, Devanagari and arrows.
class DevanagariCapableUiFont {
  public:
    DevanagariCapableUiFont() {
        if (!std::filesystem::exists(L"Z:/usr/share/fonts/truetype/freefont/FreeSans.ttf"))
            return;
        wchar_t value[128] = {};
        DWORD size = sizeof(value);
        if (RegGetValueW(HKEY_CURRENT_USER, kKey, L"Segoe UI", RRF_RT_REG_SZ, nullptr, value,
                         &size) == ERROR_SUCCESS)
            previous_ = value;
        set(L"FreeSans");
        changed_ = true;
    }
    ~DevanagariCapableUiFont() { restore(); }
    void restore() {
        if (!changed_)
            return;
        if (previous_)
            set(previous_->c_str());
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"Segoe UI");
        changed_ = false;
    }

  private:
    static void set(const wchar_t* face) {
        RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"Segoe UI", REG_SZ, face,
                        static_cast<DWORD>((wcslen(face) + 1) * sizeof(wchar_t)));
    }
    static constexpr const wchar_t* kKey = L"Software\\Wine\\Fonts\\Replacements";
    std::optional<std::wstring> previous_;
    bool changed_ = false;
};

}  // namespace vantoli::app::testing
