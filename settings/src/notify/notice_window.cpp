// SPDX-License-Identifier: GPL-3.0-or-later
#include "notify/notice_window.h"

#include "notify/notice_layout.h"

#include "update/build_settings.h"
#include "update/installer.h"
#include "update/manual_check.h"
#include "update/notice_text.h"
#include "update/program_version.h"
#include "update/result_slots.h"
#include "win/utf16.h"
#include "win/window_class.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <memory>

namespace vantoli::notify {
namespace {

// Shows the update notice and answers its buttons. show_update_notice creates the window, ties a
// heap-allocated NoticeState to it through GWLP_USERDATA and fills it with the controls of
// kControls. From then on notice_procedure is driven by messages and hands clicks to on_command.
// An install reports back with kInstallDoneMessage, upon which on_install_done fetches the result.
// The state belongs to the window until WM_DESTROY deletes it, and all of this runs on the thread
// that pumps the window's messages.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kTextColour = RGB(0x20, 0x20, 0x20);

// What one notice keeps for as long as its window exists. The fonts and the brush are GDI objects
// that Windows does not free with the window, so the destructor deletes them.
struct NoticeState {
    signed_files::Release release;
    HFONT title_font = nullptr;
    HFONT text_font = nullptr;
    HBRUSH brush = nullptr;
    bool own_loop = false;

    ~NoticeState() {
        if (title_font != nullptr)
            DeleteObject(title_font);
        if (text_font != nullptr)
            DeleteObject(text_font);
        if (brush != nullptr)
            DeleteObject(brush);
    }
};

// Null for messages that arrive while the window is still being created and for those after
// WM_DESTROY, so callers must test it.
NoticeState* state_of(HWND window) {
    return reinterpret_cast<NoticeState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HFONT make_font(unsigned dpi, int points, int weight) {
    // A negative height asks for a character height rather than a cell height. 12 points at 96 dpi
    // give 12 * 96 / 72 = 16 pixels, at 144 dpi 24.
    return CreateFontW(-(points * static_cast<int>(dpi) / 72), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI");
}

void set_text(HWND window, int id, std::string_view text) {
    SetDlgItemTextW(window, id, win::to_utf16(text).c_str());
}

void enable_buttons(HWND window, bool enabled) {
    for (const int id : {kInstallId, kNotesId, kLaterId})
        EnableWindow(GetDlgItem(window, id), enabled ? TRUE : FALSE);
}

void on_install(HWND window, const NoticeState& state) {
    // Turned off before the start, so a second click cannot begin another install. If the start
    // succeeds they stay off until on_install_done; if it fails they come back at once for another
    // try.
    enable_buttons(window, false);
    set_text(window, kThirdLineId, update::kInstallProgress);
    if (!update::start_install(state.release, window)) {
        set_text(window, kThirdLineId, update::kInstallFailed);
        enable_buttons(window, true);
    }
}

void on_install_done(HWND window) {
    auto result = update::take_install_result();
    // Two things must be there: a waiting result and a value inside it. A message that finds no
    // result is shown as a failed install.
    if (result && result->value) {
        if (update::start_installer(std::move(*result->value))) {
            // Leaves with the buttons still off, so none can be clicked before the posted close is
            // handled.
            PostMessageW(window, WM_CLOSE, 0, 0);
            return;
        }
        set_text(window, kThirdLineId, update::installer_not_started_text(update::site_host()));
    } else {
        set_text(window, kThirdLineId, update::kInstallFailed);
    }
    enable_buttons(window, true);
}

void on_command(HWND window, NoticeState& state, int id) {
    switch (id) {
        case kLaterId:
            PostMessageW(window, WM_CLOSE, 0, 0);
            break;
        case kNotesId:
            // Hands the address to the user's default program for it; the notice stays open so
            // that Install and Later remain on offer.
            ShellExecuteW(nullptr, L"open", win::to_utf16(state.release.notes_url).c_str(), nullptr,
                          nullptr, SW_SHOWNORMAL);
            break;
        case kInstallId:
            on_install(window, state);
            break;
        default:
            break;
    }
}

LRESULT CALLBACK notice_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    NoticeState* state = state_of(window);
    switch (message) {
        case WM_COMMAND:
            // The high word is the notification code, and BN_CLICKED is 0, so other notifications
            // from the controls are ignored.
            if (state != nullptr && HIWORD(wparam) == 0)
                on_command(window, *state, LOWORD(wparam));
            return 0;
        case update::kInstallDoneMessage:
            if (state != nullptr)
                on_install_done(window);
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (state != nullptr) {
                const auto dc = reinterpret_cast<HDC>(wparam);
                SetBkColor(dc, kWhite);
                SetTextColor(dc, kTextColour);
                // The control paints its background with this brush but does not take it over, so
                // one brush in the state serves all controls for the window's life.
                return reinterpret_cast<LRESULT>(state->brush);
            }
            break;
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            if (state != nullptr) {
                // Copied out because state is gone by the time the flag is tested.
                const bool own_loop = state->own_loop;
                // Cleared before the delete, since more messages, such as WM_NCDESTROY, still
                // reach this procedure and must find null instead of a dangling pointer.
                SetWindowLongPtrW(window, GWLP_USERDATA, 0);
                delete state;
                // In a caller's loop a quit message would end that loop too, so it is posted only
                // when the loop exists for this notice.
                if (own_loop)
                    PostQuitMessage(0);
            }
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void register_notice_class(HINSTANCE instance) {
    // A failure shows as no window.
    win::register_window_class({.name = kNoticeClass,
                                .procedure = notice_procedure,
                                .instance = instance,
                                .icon = LoadIconW(instance, MAKEINTRESOURCEW(1)),
                                .background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))});
}

}  // namespace

bool show_update_notice(signed_files::Release release, bool own_loop) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    register_notice_class(instance);
    // The size and place are provisional: the dpi can be asked only once the window exists. The
    // window is created hidden and gets its real rectangle from SetWindowPos before it is shown.
    HWND window = CreateWindowExW(WS_EX_CONTROLPARENT | WS_EX_TOPMOST, kNoticeClass,
                                  L"Vantoli update", WS_POPUPWINDOW | WS_DLGFRAME, 0, 0, 420, 190,
                                  nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return false;

    // GetDpiForWindow gives 0 on failure, which would shrink everything to nothing; 96 is the
    // floor.
    const unsigned dpi = std::max(GetDpiForWindow(window), 96u);
    auto state = std::make_unique<NoticeState>();
    state->own_loop = own_loop;
    state->title_font = make_font(dpi, 12, FW_SEMIBOLD);
    state->text_font = make_font(dpi, 10, FW_NORMAL);
    state->brush = CreateSolidBrush(kWhite);
    // Same order as kControls, because the loop below pairs the two by index. Built before release
    // is moved into the state, as the title and summary are read from it.
    const std::string texts[] = {update::notice_title(release),
                                 release.summary,
                                 update::notice_third_line(update::kProgramVersion),
                                 "&Install",
                                 "See &what's new",
                                 "&Later"};
    state->release = std::move(release);
    // Ownership passes from the unique_ptr to the window here; WM_DESTROY does the delete.
    NoticeState* kept = state.release();
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(kept));

    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ControlPlace& c = kControls[i];
        // For a child window the menu argument carries the control's id, by which GetDlgItem and
        // WM_COMMAND later know it.
        HWND control = CreateWindowExW(
            0, c.window_class, win::to_utf16(texts[i]).c_str(),
            WS_CHILD | WS_VISIBLE | c.extra_style, scaled(c.rect.left, dpi),
            scaled(c.rect.top, dpi), scaled(c.rect.right, dpi), scaled(c.rect.bottom, dpi), window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance, nullptr);
        SendMessageW(control, WM_SETFONT,
                     reinterpret_cast<WPARAM>(c.title_font ? kept->title_font : kept->text_font),
                     TRUE);
    }

    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const RECT place = notice_rect(work, dpi);
    SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOACTIVATE | SWP_NOZORDER);
    ShowWindow(window, SW_SHOWNORMAL);
    return true;
}

void run_notice_loop() {
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; testing for more than 0 ends the loop
    // on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        // Handles Tab, Enter and the "&" letters. A message it takes has already been dispatched,
        // so going on would process it twice.
        if (root != nullptr && IsDialogMessageW(root, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace vantoli::notify
