// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate window: the typed letters, one numbered row per candidate with
// the highlighted one marked, and a footer with the keys.

#include "candidate_window.h"

#include "com_ptr.h"
#include "palette.h"
#include "popup_accessible.h"

#include "win/utf16.h"

#include <algorithm>
#include <string>

namespace vantoli::tsf {
namespace {

// Sizes at scale 1, passed through scaled() before use. The 50 in the height computed by
// show_candidates() is kHeader plus kFooter, so a change to either must be made there too.
constexpr int kHeader = 26;
constexpr int kRow = 36;
constexpr int kFooter = 24;
constexpr int kPadding = 10;

// Used both for measuring and for drawing, so the window is as wide as the text it will show. Four
// entries give the range 1–4.
std::wstring footer_text(std::size_t entries) {
    return L"Space choose \u00B7 1\u2013" + std::to_wstring(entries) + L" \u00B7 Esc as typed";
}

constexpr wchar_t kAsTyped[] = L"as typed";

// A view can fail to give the text's place, or give a rectangle without height. The thread's caret
// is used then, and an empty rectangle at the origin if there is no caret either.
RECT anchor_for(TfEditCookie cookie, ITfContext* context, ITfRange* range) {
    ComPtr<ITfContextView> view;
    RECT rect{};
    BOOL clipped = FALSE;
    if (SUCCEEDED(context->GetActiveView(view.put())) && view &&
        SUCCEEDED(view->GetTextExt(cookie, range, &rect, &clipped)) && rect.top < rect.bottom)
        return rect;
    return caret_from_gui_thread().value_or(RECT{});
}

}  // namespace

bool CandidateWindow::show(TfEditCookie cookie, ITfContext* context, ITfRange* composition_range,
                           const CompositionEngine& engine) {
    if (engine.candidates().size() <= 1) {
        hide();
        return false;
    }
    ShownList copy{engine.keys(), engine.candidates(), engine.selected()};
    const RECT anchor = anchor_for(cookie, context, composition_range);

    if (!popup_.ensure())
        return false;

    const double s = ui_scale();
    int widest = 0;
    int as_typed = 0;
    int footer = 0;
    {
        const win::WindowDc dc(popup_.handle());
        const Fonts fonts = make_fonts(s);
        for (const Candidate& entry : copy.entries)
            widest = std::max(widest,
                              text_width(dc.get(), fonts.strong.get(), win::to_utf16(entry.text)));
        as_typed = text_width(dc.get(), fonts.small.get(), kAsTyped);
        footer = text_width(dc.get(), fonts.small.get(), footer_text(copy.entries.size()));
    }
    const int width =
        std::max({scaled(230, s), footer + scaled(20, s), widest + scaled(60, s) + as_typed});
    const int height = scaled(50, s) + static_cast<int>(copy.entries.size()) * scaled(kRow, s);
    const POINT at = place_near(anchor, width, height, scaled(4, s));

    const std::size_t selected = copy.selected;
    if (const auto shown = shown_.take())
        *shown = std::move(copy);
    SetWindowTextW(popup_.handle(), kListName);
    const bool was_shown = IsWindowVisible(popup_.handle()) != FALSE;
    popup_.show_at(at, width, height);
    // Screen readers hear an input method's window appear or change, and the
    // entry that is selected.
    NotifyWinEvent(was_shown ? EVENT_OBJECT_IME_CHANGE : EVENT_OBJECT_IME_SHOW, popup_.handle(),
                   OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_SELECTION, popup_.handle(), OBJID_CLIENT,
                   static_cast<LONG>(selected) + 1);
    return true;
}

void CandidateWindow::hide() const {
    if (!popup_.exists() || !IsWindowVisible(popup_.handle()))
        return;
    popup_.hide();
    NotifyWinEvent(EVENT_OBJECT_IME_HIDE, popup_.handle(), OBJID_CLIENT, CHILDID_SELF);
}

LRESULT CandidateWindow::client_object(HWND window, WPARAM w) {
    AccessiblePopup list;
    list.window = window;
    list.name = kListName;
    if (const auto shown = shown_.take()) {
        list.typed = win::to_utf16(shown->typed);
        for (const Candidate& entry : shown->entries)
            list.entries.push_back(win::to_utf16(entry.text));
        list.selected = shown->selected;
    }
    RECT rect{};
    GetWindowRect(window, &rect);
    const double s = ui_scale();
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const int top = rect.top + scaled(kHeader, s) + static_cast<int>(i) * scaled(kRow, s);
        list.rows.push_back(RECT{rect.left, top, rect.right, top + scaled(kRow, s)});
    }
    const auto object = make_com<PopupAccessible>(std::move(list));
    return LresultFromObject(__uuidof(IAccessible), w, static_cast<IAccessible*>(object.get()));
}

std::optional<std::size_t> CandidateWindow::row_at(POINT cursor) {
    RECT rect{};
    if (!popup_.exists() || !GetWindowRect(popup_.handle(), &rect))
        return std::nullopt;
    const double s = ui_scale();
    const int below_header = cursor.y - (rect.top + scaled(kHeader, s));
    if (cursor.x < rect.left || cursor.x >= rect.right || below_header < 0)
        return std::nullopt;
    const int row_height = scaled(kRow, s);
    const auto row = static_cast<std::size_t>(below_header / (row_height < 2 ? 1 : row_height));
    const auto shown = shown_.take();
    if (!shown || row >= shown->entries.size())
        return std::nullopt;
    return row;
}

void CandidateWindow::paint(HWND window) {
    const win::PaintDc dc(window);
    ShownList list;
    if (const auto shown = shown_.take())
        list = *shown;
    const Palette colours = current_palette();
    const double s = ui_scale();
    const Fonts fonts = make_fonts(s);
    const int p = scaled(kPadding, s);
    const int row_height = scaled(kRow, s);
    RECT c{};
    GetClientRect(window, &c);
    const HDC hdc = dc.get();

    SetBkMode(hdc, TRANSPARENT);
    fill(hdc, c, colours.background);

    const RECT header{c.left + p, c.top, c.right - p, c.top + scaled(kHeader, s)};
    draw(hdc, fonts.small.get(), colours.muted, win::to_utf16(list.typed), header,
         DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    fill(hdc, {c.left, header.bottom - 1, c.right, header.bottom}, colours.rule);

    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const int top = header.bottom + static_cast<int>(i) * row_height;
        const bool selected = i == list.selected;
        if (selected) {
            fill(hdc, {c.left, top, c.right, top + row_height}, colours.selection);
            fill(hdc, {c.left, top, c.left + scaled(3, s), top + row_height}, colours.mark);
        }
        const RECT badge{c.left + p, top + scaled(8, s), c.left + scaled(30, s),
                         top + row_height - scaled(8, s)};
        fill(hdc, badge, selected ? colours.mark : colours.badge);
        draw(hdc, fonts.small.get(), selected ? colours.mark_text : colours.badge_text,
             std::to_wstring(i + 1), badge, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        const RECT text{badge.right + p, top, c.right - p, top + row_height};
        const COLORREF text_colour = selected ? colours.selected_text : colours.text;
        draw(hdc, selected ? fonts.strong.get() : fonts.word.get(), text_colour,
             win::to_utf16(list.entries[i].text), text, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
        if (list.entries[i].as_typed)
            draw(hdc, fonts.small.get(), selected ? colours.selected_muted : colours.muted,
                 kAsTyped, text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }

    const RECT footer{c.left + p, c.bottom - scaled(kFooter, s), c.right - p, c.bottom};
    fill(hdc, {c.left, footer.top, c.right, footer.top + 1}, colours.rule);
    draw(hdc, fonts.small.get(), colours.muted, footer_text(list.entries.size()), footer,
         DT_SINGLELINE | DT_VCENTER);

    frame(hdc, c, colours.border);
}

}  // namespace vantoli::tsf
