// The window classes, the window procedure and the helpers that the candidate
// window and the mode hint share.

#include "ui.h"

#include "candidate_window.h"
#include "mode_hint.h"
#include "module.h"

#include "win/window_class.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace vantoli::tsf {
namespace {

// Runs the two popups of a thread, the candidate window and the mode hint, through one window
// procedure that tells them apart by comparing handles with the thread's state. A popup comes to
// life in Window::ensure, which registers the window classes if needed and creates a hidden
// window. The caller then measures with the font helpers, picks a corner with place_near and calls
// show_at, whose invalidation leads back to WM_PAINT here. Window handles live in thread-local
// state, while the record of registered classes is shared by the process.
LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_PAINT:
            try {
                if (thread_ui().hint.exists && thread_ui().hint.handle == window)
                    paint_hint(window);
                else
                    paint_candidates(window);
            } catch (...) {
                // An update region left standing would make Windows send WM_PAINT again at once,
                // so a paint that failed halfway is marked as done.
                ValidateRect(window, nullptr);  // nothing reaches the host program
            }
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_MOUSEACTIVATE:
            // A click must leave the focus in the host's document; the mouse message itself is
            // still delivered.
            return MA_NOACTIVATE;
        case WM_TIMER:
            if (w == kHintTimer) {
                hide_mode_hint();
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, w, l);
}

bool register_class(const wchar_t* name) {
    return win::register_window_class({.name = name,
                                       .procedure = window_procedure,
                                       .instance = module::handle(),
                                       .style = CS_DROPSHADOW});
}

// Both classes, the first time either window is created in the process; a
// class whose registration failed is tried again at the next creation.
bool ensure_window_class(const wchar_t* wanted) {
    static std::atomic<bool> registered[2] = {false, false};
    const wchar_t* const names[2] = {kCandidateClass, kHintClass};
    bool found = false;
    for (int i = 0; i < 2; ++i) {
        // The flag is set only after success, and the module is told at the same moment.
        if (!registered[i].load() && register_class(names[i])) {
            registered[i].store(true);
            module::mark_window_classes_registered();
        }
        if (std::wstring_view(names[i]) == wanted)
            found = registered[i].load();
    }
    return found;
}

}  // namespace

ThreadUiState& thread_ui() {
    thread_local ThreadUiState state;
    return state;
}

double ui_scale() {
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    // Without a screen context, or with a zero reading, sizes stay unscaled. At 120 dots per inch
    // the result is 1.25.
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

int scaled(int n, double scale) {
    return static_cast<int>(std::lround(n * scale));
}

Fonts make_fonts(double scale) {
    const auto font = [&](int height, int weight, const wchar_t* face) {
        // A negative height asks for the character height without internal leading. Height 21 at
        // scale 1.25 is 26.25, so -26 is passed.
        return win::Font(CreateFontW(-scaled(height, scale), 0, 0, 0, weight, 0, 0, 0,
                                     DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0, face));
    };
    return Fonts{font(21, 400, L"Nirmala UI"), font(21, 600, L"Nirmala UI"),
                 font(12, 400, L"Segoe UI")};
}

int text_width(HDC dc, HFONT font, std::wstring_view text) {
    const win::Selected selected(dc, font);
    RECT rect{};
    // DT_CALCRECT only grows the rectangle and draws nothing; DT_NOPREFIX makes an ampersand count
    // as a character.
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return rect.right - rect.left;
}

POINT place_near(const RECT& anchor, int width, int height, int gap) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    RECT work{};
    if (GetMonitorInfoW(MonitorFromRect(&anchor, MONITOR_DEFAULTTONEAREST), &monitor))
        work = monitor.rcWork;
    // The rectangle is still all zero when the monitor query failed, so the anchor is followed
    // without clamping.
    if (work.left >= work.right)
        return {anchor.left, anchor.bottom + gap};
    POINT at;
    // With a work area from 0 to 1920, a width of 300 and an anchor at 1800, the left edge becomes
    // 1620. The outer max wins for a window wider than the area, keeping its left edge visible.
    at.x = std::max(std::min(anchor.left, work.right - width), work.left);
    at.y = anchor.bottom + gap;
    if (anchor.bottom + gap + height > work.bottom)
        at.y = anchor.top - height - gap;
    // A window that fits neither below nor above starts at the top of the work area.
    at.y = std::max(at.y, work.top);
    return at;
}

std::optional<RECT> caret_from_gui_thread() {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(0, &info) || info.hwndCaret == nullptr)
        return std::nullopt;
    RECT caret = info.rcCaret;
    // The caret rectangle is relative to its window; passing it as two points converts both
    // corners to screen coordinates in place.
    MapWindowPoints(info.hwndCaret, nullptr, reinterpret_cast<POINT*>(&caret), 2);
    return caret;
}

bool ThreadUiState::Window::ensure(const wchar_t* window_class) {
    if (exists)
        return true;
    if (!ensure_window_class(window_class))
        return false;
    // Created without WS_VISIBLE and with no size: nothing appears until show_at gives it both.
    handle = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST, window_class, L"",
                             WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, module::handle(), nullptr);
    exists = handle != nullptr;
    return exists;
}

void ThreadUiState::Window::show_at(POINT at, int width, int height) const {
    // Needs a successful ensure first, since the handle is not checked here. The invalidation
    // below is needed because a window already shown at this place and size would otherwise keep
    // its old picture.
    SetWindowPos(handle, HWND_TOPMOST, at.x, at.y, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    InvalidateRect(handle, nullptr, FALSE);
}

void ThreadUiState::Window::hide() const {
    if (exists)
        ShowWindow(handle, SW_HIDE);
}

// Resetting the whole struct clears `exists`, so a second call does nothing and a later ensure
// creates a new window. DestroyWindow works only on the thread that made the window, which the
// per-thread state provides for.
void ThreadUiState::Window::destroy() {
    if (exists)
        DestroyWindow(handle);
    *this = {};
}

void fill(HDC dc, const RECT& rect, COLORREF colour) {
    const win::Brush brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.get());
}

void frame(HDC dc, const RECT& rect, COLORREF colour) {
    const win::Brush brush(CreateSolidBrush(colour));
    FrameRect(dc, &rect, brush.get());
}

void draw(HDC dc, HFONT font, COLORREF colour, std::wstring_view text, RECT rect, UINT format) {
    const win::Selected selected(dc, font);
    SetTextColor(dc, colour);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, format);
}

}  // namespace vantoli::tsf
