// SPDX-License-Identifier: GPL-3.0-or-later
// The input-mode button of the language bar: what it shows, its clicks and
// its menu.

#include "mode_button.h"

#include "identifiers.h"
#include "mode_icon.h"
#include "settings_program.h"

#include <olectl.h>

#include <string>
#include <utility>

namespace vantoli::tsf {
namespace {

// Answers the language bar's calls on the button and hands clicks and menu choices to the
// ModeTarget. Icon, text and tooltip are worked out afresh through shown() when asked for;
// last_shown_ serves only to let refresh() skip a notification when nothing changed. The sink that
// receives those notifications comes through AdviseSink, one at a time. After detach() the target
// is null: the button then shows English and a left click does nothing.
constexpr DWORD kSinkCookie = 1;
constexpr wchar_t kItemDescription[] = L"Vantoli input mode";

// The menu's items; 0 is never chosen (separators).
enum MenuId : UINT {
    kRomanized = 1,
    kTraditional = 2,
    kPreeti = 3,
    kStandardScheme = 4,
    kClassicScheme = 5,
    kSettings = 6,
};

// On success the caller owns the string and frees it with SysFreeString.
HRESULT new_bstr(const std::wstring& text, BSTR* out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Romanized leaves the switch for the last return, which also gives a value outside the enum a
// name.
const wchar_t* mode_name(TypingMode mode) {
    switch (mode) {
        case TypingMode::Traditional:
            return L"Traditional";
        case TypingMode::Preeti:
            return L"Preeti";
        case TypingMode::Romanized:
            break;
    }
    return L"Romanized";
}

void add_item(ITfMenu* menu, UINT id, DWORD flags, const std::wstring& text) {
    menu->AddMenuItem(id, flags, nullptr, nullptr, text.c_str(), static_cast<ULONG>(text.size()),
                      nullptr);
}

}  // namespace

void* ModeButton::find_more(REFIID riid) {
    // ITfLangBarItemButton derives from ITfLangBarItem, so the same object answers for the base
    // interface.
    if (riid == IID_ITfLangBarItem)
        return static_cast<ITfLangBarItem*>(this);
    return nullptr;
}

ModeButton::Shown ModeButton::shown() {
    if (target_ == nullptr)
        return {false, TypingMode::Romanized};
    return {target_->shows_nepali(), target_->typing_settings().mode};
}

void ModeButton::refresh() {
    // An empty last_shown_ equals no value, so the first refresh after construction always goes on
    // to notify.
    const Shown now = shown();
    if (last_shown_ == now)
        return;
    // Stored before the sink is called, so a refresh() made from within OnUpdate finds nothing new
    // and ends there.
    last_shown_ = now;
    if (sink_)
        sink_->OnUpdate(TF_LBI_ICON | TF_LBI_TEXT | TF_LBI_TOOLTIP);
}

// target_ is a plain pointer and the language bar may still hold references to the button, so it
// must be cleared before the service goes away.
void ModeButton::detach() {
    target_ = nullptr;
    sink_.reset();
    last_shown_.reset();
}

STDMETHODIMP ModeButton::GetInfo(TF_LANGBARITEMINFO* info) {
    if (info == nullptr)
        return E_INVALIDARG;
    *info = {};
    info->clsidService = kClsid;
    info->guidItem = GUID_LBI_INPUTMODE;
    info->dwStyle = TF_LBI_STYLE_BTN_BUTTON | TF_LBI_STYLE_SHOWNINTRAY;
    info->ulSort = 0;
    // copy() writes no terminator. The structure was zeroed above and one place is left free, so
    // the description still ends in a null.
    std::wstring(kItemDescription).copy(info->szDescription, TF_LBI_DESC_MAXLEN - 1);
    return S_OK;
}

STDMETHODIMP ModeButton::GetStatus(DWORD* status) {
    if (status == nullptr)
        return E_INVALIDARG;
    *status = 0;
    // No status bit set: the item is neither hidden nor disabled.
    return S_OK;
}

STDMETHODIMP ModeButton::Show(BOOL) {
    return S_OK;
}

STDMETHODIMP ModeButton::GetTooltipString(BSTR* tooltip) {
    return guard([&] {
        // Nepali with Preeti gives "Nepali (Preeti)"; English names no typing mode.
        const Shown now = shown();
        return new_bstr(now.nepali ? std::wstring(L"Nepali (") + mode_name(now.mode) + L")"
                                   : std::wstring(L"English"),
                        tooltip);
    });
}

STDMETHODIMP ModeButton::GetText(BSTR* text) {
    return guard([&] { return new_bstr(shown().nepali ? L"\u0905" : L"A", text); });
}

STDMETHODIMP ModeButton::GetIcon(HICON* icon) {
    if (icon == nullptr)
        return E_INVALIDARG;
    // release() gives the icon handle up to the caller. When the icon could not be made the handle
    // is null and the call fails.
    return guard([&] {
        *icon = make_mode_icon(shown().nepali).release();
        return *icon ? S_OK : E_FAIL;
    });
}

// The right button opens the menu, which the language bar builds with InitMenu.
STDMETHODIMP ModeButton::OnClick(TfLBIClick click, POINT, const RECT*) {
    return guard([&] {
        if (click == TF_LBI_CLK_LEFT && target_ != nullptr)
            target_->switch_language();
        return S_OK;
    });
}

STDMETHODIMP ModeButton::InitMenu(ITfMenu* menu) {
    if (menu == nullptr)
        return E_INVALIDARG;
    return guard([&] {
        // Without a target the default settings decide which items are marked.
        const TypingSettings settings = target_ ? target_->typing_settings() : TypingSettings{};
        const auto radio = [](bool on) { return on ? DWORD{TF_LBMENUF_RADIOCHECKED} : DWORD{0}; };
        add_item(menu, kRomanized, radio(settings.mode == TypingMode::Romanized), L"Romanized");
        add_item(menu, kTraditional, radio(settings.mode == TypingMode::Traditional),
                 L"Traditional layout");
        add_item(menu, kPreeti, radio(settings.mode == TypingMode::Preeti), L"Preeti layout");
        add_item(menu, 0, TF_LBMENUF_SEPARATOR, L"");
        // The scheme is how Romanized spells: it is offered only there.
        const DWORD romanized = settings.mode == TypingMode::Romanized ? 0 : TF_LBMENUF_GRAYED;
        // Flags combine here: in Preeti the stored scheme keeps its radio mark while both
        // spellings are greyed.
        add_item(menu, kStandardScheme, romanized | radio(settings.scheme == RomanScheme::Standard),
                 L"Standard spelling");
        add_item(menu, kClassicScheme, romanized | radio(settings.scheme == RomanScheme::Classic),
                 L"Classic spelling");
        add_item(menu, 0, TF_LBMENUF_SEPARATOR, L"");
        add_item(menu, kSettings, 0, L"Settings\u2026");
        return S_OK;
    });
}

STDMETHODIMP ModeButton::OnMenuSelect(UINT id) {
    return guard([&] {
        // Handled before the target is looked at, since it needs no service; it works after
        // detach() too.
        if (id == kSettings) {
            start_settings_program();
            return S_OK;
        }
        if (target_ == nullptr)
            return S_OK;
        TypingSettings settings = target_->typing_settings();
        // Kept for comparison, because change_settings commits the word being typed and saves:
        // choosing the item already marked must do neither.
        const TypingSettings before = settings;
        switch (id) {
            case kRomanized:
                settings.mode = TypingMode::Romanized;
                break;
            case kTraditional:
                settings.mode = TypingMode::Traditional;
                break;
            case kPreeti:
                settings.mode = TypingMode::Preeti;
                break;
            case kStandardScheme:
                settings.scheme = RomanScheme::Standard;
                break;
            case kClassicScheme:
                settings.scheme = RomanScheme::Classic;
                break;
            // Id 0, which the separators carry, would end here as well.
            default:
                return E_INVALIDARG;
        }
        if (settings != before)
            target_->change_settings(settings);
        // Brings the tooltip in line with a new mode; if nothing shown has changed, this does
        // nothing.
        refresh();
        return S_OK;
    });
}

STDMETHODIMP ModeButton::AdviseSink(REFIID riid, IUnknown* sink, DWORD* cookie) {
    // A caller's null interface id arrives as a reference, so its address is tested before riid is
    // read.
    if (is_null_address(&riid) || sink == nullptr || cookie == nullptr)
        return E_INVALIDARG;
    if (riid != IID_ITfLangBarItemSink)
        return CONNECT_E_CANNOTCONNECT;
    // A second sink is refused until UnadviseSink frees the place, which is why one constant
    // cookie is enough.
    if (sink_)
        return CONNECT_E_ADVISELIMIT;
    ComPtr<ITfLangBarItemSink> advised;
    if (FAILED(sink->QueryInterface(IID_ITfLangBarItemSink, advised.put_void())) || !advised)
        return E_NOINTERFACE;
    // The reference QueryInterface returned moves into sink_ and is held until UnadviseSink or
    // detach().
    sink_ = std::move(advised);
    *cookie = kSinkCookie;
    return S_OK;
}

STDMETHODIMP ModeButton::UnadviseSink(DWORD cookie) {
    // The cookie counts only while a sink is held, so unadvising twice fails the second time.
    if (cookie != kSinkCookie || !sink_)
        return CONNECT_E_NOCONNECTION;
    sink_.reset();
    return S_OK;
}

}  // namespace vantoli::tsf
