// SPDX-License-Identifier: GPL-3.0-or-later
// The window procedure, the making of a popup and the helpers that every
// popup shares.

#include "ui.h"

#include "module.h"

#include "win/window_class.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantoli::tsf {
namespace {

// The content a window was made for, kept with the window at its creation.
PopupContent* content_of(HWND window) {
    // The pointer is null until WM_NCCREATE has stored it, and Windows sends a top-level window
    // WM_GETMINMAXINFO before that, so each caller tests the result.
    return reinterpret_cast<PopupContent*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The cases that answer a message in full return from the switch; those that break go on to
// DefWindowProcW. Calls into the content sit in try blocks because an exception must not unwind
// through the system's callback into the host.
LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_NCCREATE: {
            const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(l);
            // This is the address of the PopupContent that Popup::ensure hands to CreateWindowExW.
            // It goes in and comes out as the same type, so the cast in content_of is exact.
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
            // DefWindowProcW has to answer this message: a result of 0 here would make
            // CreateWindowExW fail.
            break;
        }
        case WM_PAINT:
            try {
                if (PopupContent* content = content_of(window))
                    content->paint(window);
                else
                    ValidateRect(window, nullptr);
            } catch (...) {
                // A region left invalid after a failed paint would bring WM_PAINT back without
                // end.
                ValidateRect(window, nullptr);  // nothing reaches the host program
            }
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_MOUSEACTIVATE:
            // The click is still delivered, but the host's window stays active and keeps the
            // keyboard.
            return MA_NOACTIVATE;
        // A theme or colour change (high contrast on or off) shows at once.
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
        case WM_THEMECHANGED:
            InvalidateRect(window, nullptr, FALSE);
            break;
        case WM_GETOBJECT:
            // The object id is a negative 32-bit number that may arrive with or without sign
            // extension. Cut to 32 bits, both 0xFFFFFFFC and 0xFFFFFFFFFFFFFFFC compare equal to
            // OBJID_CLIENT, which is -4.
            if (static_cast<LONG>(static_cast<DWORD>(l)) == OBJID_CLIENT) {
                try {
                    if (PopupContent* content = content_of(window))
                        if (const LRESULT result = content->client_object(window, w))
                            return result;
                } catch (...) {
                    return 0;  // nothing reaches the host program
                }
            }
            break;
        case WM_TIMER:
            try {
                // A timer that the content does not claim goes on to DefWindowProcW.
                if (PopupContent* content = content_of(window); content && content->timer(w))
                    return 0;
            } catch (...) {
                return 0;  // nothing reaches the host program
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, w, l);
}

// Registering a class this process has registered already succeeds, so each
// popup asks for its class when it makes its window. From then on the class
// points at this library's procedure, and the library stays loaded.
bool ensure_window_class(const wchar_t* name) {
    if (!win::register_window_class({.name = name,
                                     .procedure = window_procedure,
                                     .instance = module::handle(),
                                     .style = CS_DROPSHADOW}))
        return false;
    module::mark_window_classes_registered();
    return true;
}

}  // namespace

double ui_scale() {
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    // 144 dots per inch give 1.5; when the screen cannot be asked, the scale is 1.
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

int scaled(int n, double scale) {
    // For example, 21 at a scale of 1.5 is 31.5 and gives 32.
    return static_cast<int>(std::lround(n * scale));
}

Fonts make_fonts(double scale) {
    const auto font = [&](int height, int weight, const wchar_t* face) {
        // A negative height sets the height of the characters themselves, without the internal
        // leading that a positive one would include.
        return win::Font(CreateFontW(-scaled(height, scale), 0, 0, 0, weight, 0, 0, 0,
                                     DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0, face));
    };
    return Fonts{font(21, 400, L"Nirmala UI"), font(21, 600, L"Nirmala UI"),
                 font(12, 400, L"Segoe UI")};
}

int text_width(HDC dc, HFONT font, std::wstring_view text) {
    const win::Selected selected(dc, font);
    RECT rect{};
    // DT_CALCRECT draws nothing and only sizes the rectangle. DT_NOPREFIX measures an ampersand as
    // a character instead of taking it as an underline mark.
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return rect.right - rect.left;
}

// With a work area of 1920 by 1040, an anchor at left 1800, top 1000, bottom 1020, and a window of
// 300 by 200 with gap 4, x becomes 1620. Below would end at 1224, past 1040, so y becomes 1000 -
// 200 - 4 = 796.
POINT place_near(const RECT& anchor, int width, int height, int gap) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    RECT work{};
    if (GetMonitorInfoW(MonitorFromRect(&anchor, MONITOR_DEFAULTTONEAREST), &monitor))
        work = monitor.rcWork;
    // The area is still empty when the monitor could not be read; the window then goes below the
    // anchor without any limits.
    if (work.left >= work.right)
        return {anchor.left, anchor.bottom + gap};
    POINT at;
    // The left limit is applied last, so a window wider than the work area loses its right side,
    // not its start.
    at.x = std::max(std::min(anchor.left, work.right - width), work.left);
    at.y = anchor.bottom + gap;
    if (anchor.bottom + gap + height > work.bottom)
        at.y = anchor.top - height - gap;
    // A window that does not fit above either starts at the top of the work area and may cover the
    // anchor.
    at.y = std::max(at.y, work.top);
    return at;
}

std::optional<RECT> caret_from_gui_thread() {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    // Thread 0 means the foreground thread. A program that draws its own caret without a system
    // one ends here with no result.
    if (!GetGUIThreadInfo(0, &info) || info.hwndCaret == nullptr)
        return std::nullopt;
    RECT caret = info.rcCaret;
    // The caret comes in client coordinates of its window; the rectangle is converted as two
    // points, its top-left and bottom-right corners.
    MapWindowPoints(info.hwndCaret, nullptr, reinterpret_cast<POINT*>(&caret), 2);
    return caret;
}

bool Popup::ensure() {
    if (exists())
        return true;
    if (!ensure_window_class(window_class_))
        return false;
    // The window starts hidden and without size; show_at gives it both place and size.
    handle_ =
        CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST, window_class_, L"",
                        WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, module::handle(), &content_);
    return exists();
}

void Popup::show_at(POINT at, int width, int height) const {
    // Needs a window, so ensure() must have succeeded first: InvalidateRect with a null handle
    // would redraw every window on the screen.
    SetWindowPos(handle_, HWND_TOPMOST, at.x, at.y, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    InvalidateRect(handle_, nullptr, FALSE);
}

void Popup::hide() const {
    if (exists())
        ShowWindow(handle_, SW_HIDE);
}

void Popup::destroy() {
    // The handle is cleared before DestroyWindow sends its messages, so exists() is already false
    // while they run, and a second call, such as the destructor's, does nothing.
    if (exists())
        DestroyWindow(std::exchange(handle_, nullptr));
}

void fill(HDC dc, const RECT& rect, COLORREF colour) {
    const win::Brush brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.get());
}

void frame(HDC dc, const RECT& rect, COLORREF colour) {
    const win::Brush brush(CreateSolidBrush(colour));
    FrameRect(dc, &rect, brush.get());
}

// The rectangle is a copy because DrawTextW may write to it. The text colour stays set on the
// device context, and the background mode is whatever the caller chose.
void draw(HDC dc, HFONT font, COLORREF colour, std::wstring_view text, RECT rect, UINT format) {
    const win::Selected selected(dc, font);
    SetTextColor(dc, colour);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, format);
}

}  // namespace vantoli::tsf
