// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_window.h"

#include "app/chart_drawing.h"
#include "app/control_kinds.h"
#include "app/dpi.h"
#include "app/work_area.h"
#include "chart/layout_chart.h"
#include "win/gdi.h"
#include "win/utf16.h"
#include "win/window_class.h"

#include <memory>

namespace vantoli::app {
namespace {

// Runs the keyboard chart window: two radio buttons choose the layout, and the picture below is
// repainted to match. Opening it registers the class, sizes the window for the owner's monitor and
// creates it; WM_CREATE then builds the state, which hangs on the window's user data until
// WM_NCDESTROY deletes it. Controls are made without a size and placed by the same step that later
// answers a dpi change. Messages that come while there is no state get default handling or are
// ignored. The style has no sizing border, so the user cannot resize the window.
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;
constexpr int kClientWidth = kChartLeft + kChartWidth + 16;
// No wider than the settings window's 760 pixels, so it fits where that fits.
static_assert(kClientWidth <= 760);
constexpr int kClientHeight = 440;  // 60 less than the settings window
// Fits the 22 pixel legend between the radio buttons, which end at 40, and the keys, which start
// at 72.
constexpr int kLegendTop = 46;

// Places and sizes are client pixels at 96 dpi; lay_out scales them.
struct ChartControl {
    std::uint16_t id;
    int x, y, width, height;
    DWORD style;
    const char* text;
};

// The order matters: it is the Tab order, and WS_GROUP on the first and last entries makes the two
// radio buttons one group for the arrow keys. Close ends at 753 - 116 + 100 = 737, level with the
// chart's right edge.
constexpr ChartControl kControls[] = {
    {chart_id::kTraditional, 16, 14, 200, 26, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
     "&Traditional layout"},
    {chart_id::kPreeti, 224, 14, 200, 26, BS_AUTORADIOBUTTON, "&Preeti layout"},
    {chart_id::kClose, kClientWidth - 116, 392, 100, 32, WS_TABSTOP | WS_GROUP, "Close"},
};

// Both charts are built once with the window, so switching layouts only changes which one is
// painted.
struct ChartState {
    HWND window = nullptr;
    TypingMode shown = TypingMode::Traditional;
    LayoutChart traditional = layout_chart(TypingMode::Traditional);
    LayoutChart preeti = layout_chart(TypingMode::Preeti);
    win::Font text_font;
    win::Brush white_brush{CreateSolidBrush(kWhite)};

    const LayoutChart& chart() const { return shown == TypingMode::Preeti ? preeti : traditional; }
};

// Null until on_create stores the state, since Windows sends some messages before WM_CREATE, and
// null again from WM_NCDESTROY on.
ChartState* state_of(HWND window) {
    return reinterpret_cast<ChartState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void lay_out(ChartState& state) {
    const unsigned dpi = window_dpi(state.window);
    // WM_SETFONT hands over a handle, not a copy, so the old font must live until each control has
    // the new one. It is freed when this function returns.
    win::Font old = std::move(state.text_font);
    state.text_font =
        win::Font(CreateFontW(font_height(10, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                              DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                              CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI"));
    for (const ChartControl& c : kControls) {
        HWND control = GetDlgItem(state.window, c.id);
        SetWindowPos(control, nullptr, scale_to_dpi(c.x, dpi), scale_to_dpi(c.y, dpi),
                     scale_to_dpi(c.width, dpi), scale_to_dpi(c.height, dpi),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.text_font.get()), TRUE);
    }
    InvalidateRect(state.window, nullptr, TRUE);
}

// The chart's window rectangle at the owner's dpi, over the owner a little
// below its top left corner. The chart is no wider and less high than the
// settings window, so wherever that window fits on its monitor the chart fits
// too. Made before the window, so that the window never changes its size
// after it was made.
RECT chart_rect(HWND owner) {
    const unsigned dpi = window_dpi(owner);
    RECT rect{0, 0, scale_to_dpi(kClientWidth, dpi), scale_to_dpi(kClientHeight, dpi)};
    // Grows the client size by the frame and caption. The left and top may turn negative, so the
    // width and height are taken as differences.
    AdjustWindowRectExForDpi(&rect, kStyle, FALSE, kExStyle, dpi);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    RECT owner_rect{};
    GetWindowRect(owner, &owner_rect);
    return within_work_area(owner, owner_rect.left, owner_rect.top + scale_to_dpi(40, dpi), width,
                            height);
}

// CheckRadioButton also clears the other button in the id range. The repaint erases the background
// first, because the new text is drawn transparently and would otherwise land on the old.
void show_layout(ChartState& state, TypingMode mode) {
    state.shown = mode;
    CheckRadioButton(state.window, chart_id::kTraditional, chart_id::kPreeti,
                     mode == TypingMode::Preeti ? chart_id::kPreeti : chart_id::kTraditional);
    InvalidateRect(state.window, nullptr, TRUE);
}

void on_create(HWND window, const CREATESTRUCTW& create) {
    // Until release() below, an exception frees the state here; after it, WM_NCDESTROY does, also
    // when creation fails.
    auto state = std::make_unique<ChartState>();
    state->window = window;
    for (const ChartControl& c : kControls) {
        CreateWindowExW(0, L"BUTTON", win::to_utf16(c.text).c_str(),
                        WS_CHILD | WS_VISIBLE | c.style, 0, 0, 0, 0, window,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(c.id)), create.hInstance,
                        nullptr);
    }
    ChartState& s = *state;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.release()));
    lay_out(s);
    // Points at open_layout_chart's own parameter, which is valid only while CreateWindowExW runs,
    // so the value is used here and the pointer is not kept.
    const auto* mode = static_cast<const TypingMode*>(create.lpCreateParams);
    // Modes other than Preeti open the Traditional chart.
    show_layout(s, *mode == TypingMode::Preeti ? TypingMode::Preeti : TypingMode::Traditional);
}

void on_paint(const ChartState& state) {
    const win::PaintDc paint(state.window);
    const unsigned dpi = window_dpi(state.window);
    SetBkMode(paint.get(), TRANSPARENT);
    {
        // The inner block ends this selection before the chart selects its own fonts.
        const win::Selected font(paint.get(), state.text_font.get());
        SetTextColor(paint.get(), kMidGrey);
        RECT legend{scale_to_dpi(kChartLeft, dpi), scale_to_dpi(kLegendTop, dpi),
                    scale_to_dpi(kChartLeft + kChartWidth, dpi),
                    scale_to_dpi(kLegendTop + 22, dpi)};
        const std::wstring text = win::to_utf16(
            "On each key: below, what the key types; above, in blue, what it types with Shift.");
        DrawTextW(paint.get(), text.c_str(), static_cast<int>(text.size()), &legend,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    draw_layout_chart(paint.get(), state.chart(), layout_chart_note(state.shown), dpi);
}

LRESULT handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    ChartState* state = state_of(window);
    switch (message) {
        case WM_CREATE:
            on_create(window, *reinterpret_cast<const CREATESTRUCTW*>(lparam));
            return 0;
        case WM_PAINT:
            // Falls through to DefWindowProcW, which validates the window; returning 0 unpainted
            // would bring WM_PAINT back again and again.
            if (state == nullptr)
                break;
            on_paint(*state);
            return 0;
        case WM_COMMAND:
            if (state == nullptr || HIWORD(wparam) != BN_CLICKED)
                return 0;
            if (LOWORD(wparam) == chart_id::kTraditional)
                show_layout(*state, TypingMode::Traditional);
            else if (LOWORD(wparam) == chart_id::kPreeti)
                show_layout(*state, TypingMode::Preeti);
            else if (LOWORD(wparam) == chart_id::kClose || LOWORD(wparam) == IDCANCEL)
                DestroyWindow(window);
            // After Close the state is already deleted, because DestroyWindow sends WM_NCDESTROY
            // before it returns. Nothing here may use it.
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (state == nullptr)
                break;
            SetBkColor(reinterpret_cast<HDC>(wparam), kWhite);
            SetTextColor(reinterpret_cast<HDC>(wparam), kDarkGrey);
            // The system paints the control's background with this brush but does not own it; it
            // stays with the state. Radio buttons ask through WM_CTLCOLORSTATIC.
            return reinterpret_cast<LRESULT>(state->white_brush.get());
        case WM_DPICHANGED: {
            // Windows suggests this rectangle for the new dpi. The window takes it first, then
            // lay_out remakes the font and places the controls.
            const RECT& r = *reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            if (state != nullptr)
                lay_out(*state);
            return 0;
        }
        case WM_NCDESTROY:
            // Cleared before the delete, so a later message finds null and not a dangling pointer.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            delete state;
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK chart_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // No exception may unwind through the system's frames that called us.
    try {
        return handle_message(window, message, wparam, lparam);
    } catch (...) {
        // -1 from WM_CREATE makes CreateWindowExW fail, and open_layout_chart then returns null.
        // For other messages 0 ends the handling without DefWindowProcW.
        return message == WM_CREATE ? -1 : 0;
    }
}

}  // namespace

// Returns the window for the caller to pass back as `existing` next time, or null on failure. A
// chart still open is only brought forward and keeps its layout, whatever `mode` says; a handle
// whose window is gone leads to a new one.
HWND open_layout_chart(HWND owner, HWND existing, TypingMode mode) {
    if (existing != nullptr && IsWindow(existing)) {
        ShowWindow(existing, SW_RESTORE);
        SetForegroundWindow(existing);
        return existing;
    }
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    if (!win::register_window_class(
            {.name = kChartWindowClass,
             .procedure = chart_window_proc,
             .instance = instance,
             .icon = LoadIconW(instance, MAKEINTRESOURCEW(1)),
             .background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))}))
        return nullptr;
    const RECT r = chart_rect(owner);
    HWND window =
        CreateWindowExW(kExStyle, kChartWindowClass, L"Keyboard chart", kStyle, r.left, r.top,
                        r.right - r.left, r.bottom - r.top, owner, nullptr, instance, &mode);
    if (window == nullptr)
        return nullptr;
    // Created without WS_VISIBLE, so it first appears with its controls already placed.
    ShowWindow(window, SW_SHOWNORMAL);
    // The keyboard starts on the layout shown, so the arrow keys switch layouts.
    SetFocus(GetDlgItem(window,
                        mode == TypingMode::Preeti ? chart_id::kPreeti : chart_id::kTraditional));
    return window;
}

}  // namespace vantoli::app
