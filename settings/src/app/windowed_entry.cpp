// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowed_entry.h"

#include "app/control_ids.h"
#include "app/control_kinds.h"
#include "app/dpi.h"
#include "app/message_loop.h"
#include "app/settings_window.h"
#include "app/work_area.h"
#include "win/window_class.h"

#include <windows.h>

#include <commctrl.h>

namespace vantoli::app {
namespace {

constexpr DWORD kStyle = WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;
constexpr int kClientWidth = 760;
constexpr int kClientHeight = 500;

// The client area is 760 x 500 at 96 dpi, scaled for the window's monitor.
// The default place may leave a window that large partly off the screen (a
// small screen at 144 dpi), so it is moved into the monitor's work area.
void size_for_dpi(HWND window) {
    const unsigned dpi = window_dpi(window);
    RECT rect{0, 0, scale_to_dpi(kClientWidth, dpi), scale_to_dpi(kClientHeight, dpi)};
    AdjustWindowRectExForDpi(&rect, kStyle, FALSE, kExStyle, dpi);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    RECT placed{};
    GetWindowRect(window, &placed);
    placed = within_work_area(window, placed.left, placed.top, width, height);
    SetWindowPos(window, nullptr, placed.left, placed.top, width, height, SWP_NOZORDER);
}

}  // namespace

bool register_settings_class(HINSTANCE instance) {
    return win::register_window_class({.name = kSettingsWindowClass,
                                       .procedure = settings_window_proc,
                                       .instance = instance,
                                       .icon = LoadIconW(instance, MAKEINTRESOURCEW(1)),
                                       .background = CreateSolidBrush(kWhite)});
}

HWND create_settings_window(HINSTANCE instance) {
    HWND window = CreateWindowExW(kExStyle, kSettingsWindowClass, L"Vantoli Settings", kStyle,
                                  CW_USEDEFAULT, CW_USEDEFAULT, kClientWidth, kClientHeight,
                                  nullptr, nullptr, instance, nullptr);
    if (window != nullptr)
        size_for_dpi(window);
    return window;
}

int run_windowed() {
    // The window class is the single-instance test: no mutex.
    if (HWND existing = FindWindowW(kSettingsWindowClass, nullptr)) {
        ShowWindow(existing, SW_RESTORE);
        SetForegroundWindow(existing);
        return 0;
    }
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (instance == nullptr || !register_settings_class(instance))
        return 0;
    HWND window = create_settings_window(instance);
    if (window == nullptr)
        return 0;
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    if (HWND list = GetDlgItem(window, id::kPageList))
        SetFocus(list);
    run_message_loop(window);
    return 0;
}

}  // namespace vantoli::app
