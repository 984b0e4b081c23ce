// SPDX-License-Identifier: GPL-3.0-or-later
// The popups as screen readers see them (Microsoft Active Accessibility).

#include "popup_accessible.h"

namespace vantoli::tsf {
namespace {

HRESULT new_bstr(const std::wstring& text, BSTR* out) {
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

void set_i4(VARIANT* out, long value) {
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = value;
}

}  // namespace

void* PopupAccessible::find_more(REFIID riid) {
    if (riid == __uuidof(IDispatch))
        return static_cast<IDispatch*>(this);
    return nullptr;
}

long PopupAccessible::child_of(const VARIANT& child) const {
    if (child.vt != VT_I4 || child.lVal < 0 ||
        child.lVal > static_cast<long>(popup_.entries.size()))
        return -1;
    return child.lVal;
}

STDMETHODIMP PopupAccessible::GetTypeInfoCount(UINT* count) {
    if (count == nullptr)
        return E_INVALIDARG;
    *count = 0;
    return S_OK;
}

// The parent is the window itself, as the system describes it.
STDMETHODIMP PopupAccessible::get_accParent(IDispatch** parent) {
    if (parent == nullptr)
        return E_INVALIDARG;
    *parent = nullptr;
    return AccessibleObjectFromWindow(popup_.window, static_cast<DWORD>(OBJID_WINDOW),
                                      __uuidof(IDispatch), reinterpret_cast<void**>(parent));
}

STDMETHODIMP PopupAccessible::get_accChildCount(long* count) {
    if (count == nullptr)
        return E_INVALIDARG;
    *count = static_cast<long>(popup_.entries.size());
    return S_OK;
}

// The entries are simple elements, with no object of their own.
STDMETHODIMP PopupAccessible::get_accChild(VARIANT child, IDispatch** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = nullptr;
    return child_of(child) > 0 ? S_FALSE : E_INVALIDARG;
}

STDMETHODIMP PopupAccessible::get_accName(VARIANT child, BSTR* name) {
    if (name == nullptr)
        return E_INVALIDARG;
    *name = nullptr;
    const long id = child_of(child);
    if (id < 0)
        return E_INVALIDARG;
    return guard([&] {
        return new_bstr(id == 0 ? popup_.name : popup_.entries[static_cast<std::size_t>(id - 1)],
                        name);
    });
}

// A list's value is the entry that Space would take.
STDMETHODIMP PopupAccessible::get_accValue(VARIANT child, BSTR* value) {
    if (value == nullptr)
        return E_INVALIDARG;
    *value = nullptr;
    const long id = child_of(child);
    if (id < 0)
        return E_INVALIDARG;
    if (id > 0 || popup_.selected >= popup_.entries.size())
        return DISP_E_MEMBERNOTFOUND;
    return guard([&] { return new_bstr(popup_.entries[popup_.selected], value); });
}

// The letters typed so far.
STDMETHODIMP PopupAccessible::get_accDescription(VARIANT child, BSTR* description) {
    if (description == nullptr)
        return E_INVALIDARG;
    *description = nullptr;
    const long id = child_of(child);
    if (id < 0)
        return E_INVALIDARG;
    if (id > 0)
        return DISP_E_MEMBERNOTFOUND;
    return guard([&] { return new_bstr(popup_.typed, description); });
}

STDMETHODIMP PopupAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (role == nullptr)
        return E_INVALIDARG;
    const long id = child_of(child);
    if (id < 0)
        return E_INVALIDARG;
    set_i4(role, id == 0 ? popup_.role : ROLE_SYSTEM_LISTITEM);
    return S_OK;
}

STDMETHODIMP PopupAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (state == nullptr)
        return E_INVALIDARG;
    const long id = child_of(child);
    if (id < 0)
        return E_INVALIDARG;
    long flags = STATE_SYSTEM_READONLY;
    if (id > 0) {
        flags = STATE_SYSTEM_SELECTABLE;
        if (static_cast<std::size_t>(id - 1) == popup_.selected)
            flags |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
    }
    set_i4(state, flags);
    return S_OK;
}

STDMETHODIMP PopupAccessible::get_accHelp(VARIANT, BSTR* help) {
    if (help == nullptr)
        return E_INVALIDARG;
    *help = nullptr;
    return DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP PopupAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    if (file != nullptr)
        *file = nullptr;
    if (topic != nullptr)
        *topic = 0;
    return DISP_E_MEMBERNOTFOUND;
}

// The digit that picks an entry.
STDMETHODIMP PopupAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    if (shortcut == nullptr)
        return E_INVALIDARG;
    *shortcut = nullptr;
    const long id = child_of(child);
    if (id < 0)
        return E_INVALIDARG;
    if (id == 0 || id > 9)
        return DISP_E_MEMBERNOTFOUND;
    return guard([&] { return new_bstr(std::to_wstring(id), shortcut); });
}

STDMETHODIMP PopupAccessible::get_accFocus(VARIANT* child) {
    if (child == nullptr)
        return E_INVALIDARG;
    if (popup_.selected >= popup_.entries.size()) {
        VariantInit(child);
        return S_FALSE;
    }
    set_i4(child, static_cast<long>(popup_.selected) + 1);
    return S_OK;
}

STDMETHODIMP PopupAccessible::get_accSelection(VARIANT* children) {
    return get_accFocus(children);
}

STDMETHODIMP PopupAccessible::get_accDefaultAction(VARIANT, BSTR* action) {
    if (action == nullptr)
        return E_INVALIDARG;
    *action = nullptr;
    return DISP_E_MEMBERNOTFOUND;
}

// The list is chosen from with the keyboard; a reader does not move it.
STDMETHODIMP PopupAccessible::accSelect(long, VARIANT child) {
    return child_of(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP PopupAccessible::accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
        return E_INVALIDARG;
    const long id = child_of(child);
    if (id < 0)
        return E_INVALIDARG;
    RECT rect{};
    if (id == 0) {
        if (!GetWindowRect(popup_.window, &rect))
            return E_FAIL;
    } else if (static_cast<std::size_t>(id - 1) < popup_.rows.size()) {
        rect = popup_.rows[static_cast<std::size_t>(id - 1)];
    }
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

STDMETHODIMP PopupAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (end == nullptr)
        return E_INVALIDARG;
    VariantInit(end);
    const long id = child_of(start);
    if (id < 0)
        return E_INVALIDARG;
    const auto count = static_cast<long>(popup_.entries.size());
    long to = 0;
    switch (direction) {
        case NAVDIR_FIRSTCHILD:
            to = id == 0 && count > 0 ? 1 : 0;
            break;
        case NAVDIR_LASTCHILD:
            to = id == 0 ? count : 0;
            break;
        case NAVDIR_NEXT:
        case NAVDIR_DOWN:
            to = id > 0 && id < count ? id + 1 : 0;
            break;
        case NAVDIR_PREVIOUS:
        case NAVDIR_UP:
            to = id > 1 ? id - 1 : 0;
            break;
        default:
            return DISP_E_MEMBERNOTFOUND;
    }
    if (to == 0)
        return S_FALSE;
    set_i4(end, to);
    return S_OK;
}

STDMETHODIMP PopupAccessible::accHitTest(long x, long y, VARIANT* child) {
    if (child == nullptr)
        return E_INVALIDARG;
    VariantInit(child);
    const POINT at{x, y};
    for (std::size_t i = 0; i < popup_.rows.size(); ++i) {
        if (PtInRect(&popup_.rows[i], at)) {
            set_i4(child, static_cast<long>(i) + 1);
            return S_OK;
        }
    }
    RECT window{};
    if (GetWindowRect(popup_.window, &window) && PtInRect(&window, at)) {
        set_i4(child, CHILDID_SELF);
        return S_OK;
    }
    return S_FALSE;
}

STDMETHODIMP PopupAccessible::accDoDefaultAction(VARIANT child) {
    return child_of(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

}  // namespace vantoli::tsf
