// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace vantoli::tsf::host {

// A high-contrast theme while it lives, with its own window, text, highlight
// and highlight-text colours set in the system. Wine keeps no high-contrast
// switch (it answers SPI_GETHIGHCONTRAST with the theme off and refuses
// SPI_SETHIGHCONTRAST), so the library's own import of SystemParametersInfoW
// is pointed at an answer with the theme on, as Windows gives it; every other
// question goes to the system. The colours and the import are put back after.
class HighContrastTheme {
  public:
    static constexpr COLORREF kWindow = RGB(0, 0, 0);
    static constexpr COLORREF kWindowText = RGB(255, 255, 255);
    static constexpr COLORREF kHighlight = RGB(26, 235, 255);
    static constexpr COLORREF kHighlightText = RGB(0, 0, 0);

    HighContrastTheme();
    HighContrastTheme(const HighContrastTheme&) = delete;
    HighContrastTheme& operator=(const HighContrastTheme&) = delete;
    ~HighContrastTheme();

    // Whether both the colours and the answer are in place.
    bool on() const { return colours_set_ && import_ != nullptr; }

  private:
    COLORREF saved_colours_[4] = {};
    bool colours_set_ = false;
    void** import_ = nullptr;  // the library's import slot, while it points at the answer
    void* saved_import_ = nullptr;
};

}  // namespace vantoli::tsf::host
