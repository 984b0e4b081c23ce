// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_window.h"

#include "app/about_page.h"
#include "app/build_settings.h"
#include "app/chart_window.h"
#include "app/control_ids.h"
#include "app/control_kinds.h"
#include "app/layout.h"
#include "app/learned_words.h"
#include "app/my_words.h"
#include "app/open_link.h"
#include "app/pages.h"
#include "app/typing_settings_page.h"
#include "app/updates_page.h"
#include "app/window_state.h"
#include "store/settings_store.h"
#include "update/manual_check.h"
#include "win/utf16.h"

#include <memory>
#include <string>

namespace vantoli::app {
namespace {

// Runs the main window. Its state object is made at WM_CREATE, attached to the window's user data,
// looked up there for each later message and deleted at WM_DESTROY; messages outside that span
// find null, so the handlers check for it. The control table becomes child windows, whose clicks
// come back as WM_COMMAND and are routed by control id to the code of the pages. Exceptions stop
// at the window procedure, which turns them into a return value.
SettingsWindowState* state_of(HWND window) {
    return reinterpret_cast<SettingsWindowState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void create_controls(SettingsWindowState& state, HINSTANCE instance) {
    for (const ControlDef& def : control_table()) {
        const KindStyle kind = kind_style(def.kind);
        // WS_GROUP starts a group that runs until the next control carrying it; radio buttons
        // clear each other, and arrow keys move, within that group.
        const DWORD style = WS_CHILD | WS_VISIBLE | kind.style | (def.group == 1 ? WS_GROUP : 0);
        // The size stays zero until on_create has the layout applied. For a child window the menu
        // argument carries the control id, which WM_COMMAND later reports.
        HWND control = CreateWindowExW(
            kind.ex_style, kind.window_class, win::to_utf16(def.text).c_str(), style, 0, 0, 0, 0,
            state.window, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(def.id)), instance,
            nullptr);
        // The entry points at the table's own definition, so the table has to outlive the window.
        if (control != nullptr)
            state.controls.push_back({&def, control});
    }
}

void fill_page_list(const SettingsWindowState& state) {
    HWND list = state.control(id::kPageList);
    if (list == nullptr)
        return;
    // Names go in by page order, so a row's index doubles as the page number that
    // on_page_list_changed passes on. Sorting the list would break this.
    for (const char* name : kPageNames)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win::to_utf16(name).c_str()));
    // LB_SETCURSEL sends no LBN_SELCHANGE, so on_create has to show the first page itself.
    SendMessageW(list, LB_SETCURSEL, 0, 0);
}

void on_create(HWND window, const CREATESTRUCTW& create) {
    auto state = std::make_unique<SettingsWindowState>();
    state->typing = store::load_typing_settings();
    state->window = window;
    state->white_brush = win::Brush(CreateSolidBrush(kWhite));
    // The reference is taken first because release() empties the pointer.
    SettingsWindowState& s = *state;
    // From here the window owns the state. It is attached before any control exists, so messages
    // sent by the controls while they are filled already find it, and a later exception still
    // leaves it to WM_DESTROY to delete.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.release()));

    create_controls(s, create.hInstance);
    fill_page_list(s);
    fill_about_page(s);
    set_control_text(s, id::kVersion, "Version " + std::string(kProgramVersion));
    load_my_words(s);
    apply_fonts_and_layout(s);
    show_typing_settings(s);
    // The controls of all pages were created visible, so this call hides the other pages. It also
    // passes through save_my_words, so the stored words must be loaded before it.
    show_page(s, kTypingPage);
}

void on_page_list_changed(const SettingsWindowState& state) {
    HWND list = state.control(id::kPageList);
    const auto selection = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
    // LB_GETCURSEL gives -1 when no row is selected; the range check drops it.
    if (selection >= 0 && selection < kPageCount)
        show_page(state, selection);
}

void on_command(SettingsWindowState& state, std::uint16_t control, std::uint16_t code) {
    // Notification codes are numbered per control class, so the page list is handled apart from
    // the buttons before its code is read.
    if (control == id::kPageList) {
        if (code == LBN_SELCHANGE)
            on_page_list_changed(state);
        return;
    }
    if (code != BN_CLICKED)
        return;
    if (is_typing_setting_control(control)) {
        on_typing_setting_clicked(state);
        return;
    }
    switch (control) {
        case id::kClose:
            // Closing by message rather than by DestroyWindow gives My words its chance to be
            // saved or to keep the window open. If the window does close, state is already deleted
            // when this call returns, so nothing after it may use state.
            SendMessageW(state.window, WM_CLOSE, 0, 0);
            break;
        case id::kForgetLearned:
            forget_learned_words(state);
            break;
        case id::kSaveMyWords:
            save_my_words(state, true);
            break;
        case id::kWebSite:
            open_link(site_address("/"));
            break;
        case id::kFeedback:
            open_link(site_address("/feedback/"));
            break;
        case id::kNoticesButton:
            on_notices_button_clicked(state);
            break;
        case id::kKeyboardChart:
            // The previous handle goes in so that an open chart can be reused, and the handle that
            // comes back replaces it.
            state.chart_window =
                open_layout_chart(state.window, state.chart_window, state.typing.mode);
            break;
        case id::kLayoutChart:
            open_link(site_address("/vantoli-layout/"));
            break;
        case id::kUpdatesAsk:
        case id::kUpdatesOff:
            on_update_choice_clicked(state);
            break;
        case id::kCheckNow:
            on_check_now_clicked(state);
            break;
        default:
            break;
    }
}

LRESULT on_control_colour(const SettingsWindowState* state, HDC dc, HWND control) {
    // The background behind the letters has to match the brush returned below, or text would stand
    // on blocks of another colour.
    SetBkColor(dc, kWhite);
    if (state == nullptr) {
        SetTextColor(dc, kDarkGrey);
        return 0;
    }
    const CreatedControl* created = state->find(control);
    SetTextColor(dc, created != nullptr ? text_colour(created->def->kind) : kDarkGrey);
    // The system does not free this brush; the state keeps it for as long as the window uses it.
    return reinterpret_cast<LRESULT>(state->white_brush.get());
}

// Keeps the keyboard focus on its control across window switches, as dialog boxes do;
// without this the activation would put it on the main window itself.
void on_activate(SettingsWindowState& state, WPARAM wparam) {
    if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(state.window, focus))
            state.last_focus = focus;
        return;
    }
    HWND target = state.last_focus;
    // Since it was remembered, the control may have been destroyed, hidden by a page change or
    // disabled. The page list takes the focus then.
    if (target == nullptr || !IsWindow(target) || !IsWindowVisible(target) ||
        !IsWindowEnabled(target))
        target = state.control(id::kPageList);
    if (target != nullptr)
        SetFocus(target);
}

void on_dpi_changed(SettingsWindowState& state, const RECT& suggested) {
    // The suggested rectangle is already scaled for the new dpi, so it is used unchanged; fonts
    // and controls follow.
    SetWindowPos(state.window, nullptr, suggested.left, suggested.top,
                 suggested.right - suggested.left, suggested.bottom - suggested.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    apply_fonts_and_layout(state);
}

LRESULT handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    SettingsWindowState* state = state_of(window);
    switch (message) {
        case WM_CREATE:
            on_create(window, *reinterpret_cast<const CREATESTRUCTW*>(lparam));
            return 0;
        case WM_COMMAND:
            if (state != nullptr)
                on_command(*state, LOWORD(wparam), HIWORD(wparam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
            return on_control_colour(state, reinterpret_cast<HDC>(wparam),
                                     reinterpret_cast<HWND>(lparam));
        case WM_ACTIVATE:
            if (state == nullptr || HIWORD(wparam) != 0)  // minimised: no focus to give
                return DefWindowProcW(window, message, wparam, lparam);
            on_activate(*state, wparam);
            return 0;
        case update::kCheckDoneMessage:
            if (state != nullptr)
                on_check_done(*state);
            return 0;
        case WM_DPICHANGED:
            if (state != nullptr)
                on_dpi_changed(*state, *reinterpret_cast<const RECT*>(lparam));
            return 0;
        case WM_CLOSE:
            // A false result leaves the window open.
            if (state == nullptr || close_after_saving_my_words(*state))
                DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            // Clearing the pointer before the delete matters because messages still arrive after
            // this one, WM_NCDESTROY among them; they must find null, not a deleted object.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            delete state;
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

}  // namespace

LRESULT CALLBACK settings_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // No exception may unwind through the system's frames that called us.
    try {
        return handle_message(window, message, wparam, lparam);
    } catch (...) {
        // After WM_CREATE, -1 makes the system destroy the window and CreateWindowExW return null.
        // For other messages 0 is returned.
        return message == WM_CREATE ? -1 : 0;
    }
}

void show_settings_page(HWND window, int page) {
    // The page list's selection is not moved here, and a window without state is left alone.
    if (SettingsWindowState* state = state_of(window))
        show_page(*state, page);
}

}  // namespace vantoli::app
