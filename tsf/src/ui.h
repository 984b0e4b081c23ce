// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win/gdi.h"

#include <windows.h>

#include <optional>
#include <string_view>

// What the popups share: the window procedure and the making of a popup,
// colours, scale, fonts, placement and painting. Nothing here knows which
// popups there are or what they show.
namespace vantoli::tsf {

// What a popup shows. The shared window procedure hands each popup's paints
// and timers to the content the popup was made for, and knows nothing else of it.
class PopupContent {
  public:
    // WM_PAINT: paints the whole window, between BeginPaint and EndPaint.
    virtual void paint(HWND window) = 0;
    // WM_TIMER: whether timer `id` was this content's.
    virtual bool timer(UINT_PTR id) = 0;
    // WM_GETOBJECT for the client area: the result for LresultFromObject's
    // caller, or 0 for the system's own description of the window.
    virtual LRESULT client_object(HWND, WPARAM) { return 0; }

  protected:
    ~PopupContent() = default;
};

// A popup that never takes the focus, of a window class whose procedure is
// the shared one: made on first need, destroyed by its owner (at deactivation)
// or with it. The window points back at the popup, which therefore never moves.
class Popup {
  public:
    Popup(const wchar_t* window_class, PopupContent& content)
        : window_class_(window_class), content_(content) {}
    Popup(const Popup&) = delete;
    Popup& operator=(const Popup&) = delete;
    ~Popup() { destroy(); }

    // Makes the window (registering its class if need be) unless it exists.
    // False when it cannot be made.
    bool ensure();
    // Moves it to `at` with this size, topmost, without activating it, and
    // has it repainted whole.
    void show_at(POINT at, int width, int height) const;
    void hide() const;
    void destroy();

    bool exists() const { return handle_ != nullptr; }
    // The window, or null while there is none.
    HWND handle() const { return handle_; }

  private:
    const wchar_t* window_class_;
    PopupContent& content_;
    HWND handle_ = nullptr;
};

// The screen's vertical dots per inch divided by 96.
double ui_scale();
// n·s rounded to the nearest integer, halves away from zero.
int scaled(int n, double scale);

struct Fonts {
    win::Font word;
    win::Font strong;
    win::Font small;
};
// Made for each measurement or paint and deleted right after.
Fonts make_fonts(double scale);

// The width of `text` drawn on one line in `font`.
int text_width(HDC dc, HFONT font, std::wstring_view text);

// The top-left corner for a window of this size next to `anchor`: below it,
// or above it near the bottom of the work area, kept inside the work area.
POINT place_near(const RECT& anchor, int width, int height, int gap);
// The caret that the foreground thread reports, in screen coordinates.
std::optional<RECT> caret_from_gui_thread();

// Painting: a solid rectangle, a one-pixel frame, and text in a font and colour.
void fill(HDC dc, const RECT& rect, COLORREF colour);
void frame(HDC dc, const RECT& rect, COLORREF colour);
void draw(HDC dc, HFONT font, COLORREF colour, std::wstring_view text, RECT rect, UINT format);

}  // namespace vantoli::tsf
