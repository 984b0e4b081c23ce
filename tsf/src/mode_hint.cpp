// SPDX-License-Identifier: GPL-3.0-or-later
// The mode hint: a blue badge and the new mode's name next to the caret for
// 1.2 seconds after a switch between Nepali and English.

#include "mode_hint.h"

#include "com_ptr.h"
#include "edit_session.h"
#include "palette.h"
#include "popup_accessible.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantoli::tsf {
namespace {

// Places a small popup at the caret and takes it away by a timer. show() finds the caret, measures
// the label, shows the window and starts the timer. The popup's callbacks paint() and
// client_object() read the mode from nepali_, so show() sets it before the window appears.
constexpr UINT_PTR kTimer = 1;
constexpr UINT kShownMilliseconds = 1200;
// Sizes at scale 1; scaled() turns them into pixels for the scale in effect.
constexpr int kHeight = 34;
constexpr int kBadge = 24;

std::wstring_view badge_letter(bool nepali) {
    return nepali ? L"\u0905" : L"A";
}
std::wstring_view label(bool nepali) {
    return nepali ? L"\u0928\u0947\u092A\u093E\u0932\u0940" : L"English";
}

// The caret's screen rectangle, read in an edit session of the context.
std::optional<RECT> caret_rect_edit(TfEditCookie cookie, ITfContext* context) {
    TF_SELECTION selection{};
    ULONG fetched = 0;
    if (FAILED(context->GetSelection(cookie, kDefaultSelection, 1, &selection, &fetched)) ||
        fetched != 1)
        return std::nullopt;
    // GetSelection hands over a reference to the range; adopt() takes it on, so it is released on
    // every return below.
    const auto caret = ComPtr<ITfRange>::adopt(selection.range);
    ComPtr<ITfContextView> view;
    RECT rect{};
    BOOL clipped = FALSE;
    // A rectangle without height counts as no caret. One without width is accepted, as an
    // insertion point may have none.
    if (FAILED(context->GetActiveView(view.put())) || !view ||
        FAILED(view->GetTextExt(cookie, caret.get(), &rect, &clipped)) || rect.top >= rect.bottom)
        return std::nullopt;
    return rect;
}

std::optional<RECT> caret_of(TfClientId client, ITfContext* context) {
    if (context != nullptr) {
        // The callback shares ownership of the result and the context, so it refers to no local of
        // this function.
        const auto found = std::make_shared<std::optional<RECT>>();
        const auto held = ComPtr<ITfContext>::copy(context);
        request_edit(client, context, kSyncEdit, [found, held](TfEditCookie c) {
            *found = caret_rect_edit(c, held.get());
            return S_OK;
        });
        // Still empty when the edit was refused or found no caret; then the thread's own caret is
        // tried.
        if (*found)
            return *found;
    }
    return caret_from_gui_thread();
}

}  // namespace

bool ModeHint::show(TfClientId client, ITfContext* context, bool nepali_on) {
    // Looked up first: without a caret, nothing about the popup or nepali_ changes.
    const std::optional<RECT> anchor = caret_of(client, context);
    if (!anchor)
        return false;
    if (!popup_.ensure())
        return false;
    nepali_ = nepali_on;

    const double s = ui_scale();
    int label_width = 0;
    {
        const win::WindowDc dc(popup_.handle());
        const Fonts fonts = make_fonts(s);
        label_width = text_width(dc.get(), fonts.word.get(), label(nepali_on));
    }
    const int height = scaled(kHeight, s);
    // Must match paint(). At scale 1 the left margin is (34 - 24) / 2 = 5, and 44 is the badge's
    // 24 plus 10 on each side of the label: a label 50 wide gives 99.
    const int width = label_width + (height - scaled(kBadge, s)) / 2 + scaled(44, s);
    const POINT at = place_near(*anchor, width, height, scaled(4, s));
    SetWindowTextW(popup_.handle(), std::wstring(label(nepali_on)).c_str());
    popup_.show_at(at, width, height);
    // The hint is an alert named by the mode: a screen reader says the new mode.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, popup_.handle(), OBJID_CLIENT, CHILDID_SELF);
    // Setting the same timer id again restarts it, so a second switch gives the hint its full time
    // anew.
    SetTimer(popup_.handle(), kTimer, kShownMilliseconds, nullptr);
    return true;
}

void ModeHint::hide() const {
    if (!popup_.exists())
        return;
    // A window timer repeats until it is killed.
    KillTimer(popup_.handle(), kTimer);
    popup_.hide();
}

bool ModeHint::timer(UINT_PTR id) {
    if (id != kTimer)
        return false;
    hide();
    return true;
}

LRESULT ModeHint::client_object(HWND window, WPARAM w) {
    AccessiblePopup hint;
    hint.window = window;
    // The name follows nepali_ at the time of the request, the same source paint() uses.
    hint.name = label(nepali_);
    hint.role = ROLE_SYSTEM_ALERT;
    const auto object = make_com<PopupAccessible>(std::move(hint));
    return LresultFromObject(__uuidof(IAccessible), w, static_cast<IAccessible*>(object.get()));
}

void ModeHint::paint(HWND window) {
    const win::PaintDc dc(window);
    const HDC hdc = dc.get();
    const double s = ui_scale();
    const Fonts fonts = make_fonts(s);
    const Palette colours = current_palette();
    RECT c{};
    GetClientRect(window, &c);

    SetBkMode(hdc, TRANSPARENT);
    fill(hdc, c, colours.background);
    const int side = scaled(kBadge, s);
    // The same margin as in show(): 5 at scale 1, so the text below starts at 5 + 24 + 10 = 39.
    const int offset = (scaled(kHeight, s) - side) / 2;
    const RECT badge{c.left + offset, c.top + offset, c.left + offset + side,
                     c.top + offset + side};
    fill(hdc, badge, colours.accent);
    draw(hdc, fonts.strong.get(), colours.accent_text, badge_letter(nepali_), badge,
         DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    const RECT text{badge.right + scaled(10, s), c.top, c.right - scaled(10, s), c.bottom};
    draw(hdc, fonts.word.get(), colours.text, label(nepali_), text,
         DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    // Drawn last, since the background fill would cover it.
    frame(hdc, c, colours.border);
}

}  // namespace vantoli::tsf
