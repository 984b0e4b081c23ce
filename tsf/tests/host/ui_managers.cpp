// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_managers.h"

#include "calls.h"

#include <olectl.h>

#include <algorithm>

namespace vantoli::tsf::host {
namespace {

// Stands in for the UI element manager and the language bar, and reads a button item as the
// language bar would. An element is begun under a new id, updated and ended under that id, with
// one slot for the open element. Each language bar item added gets a sink of its own, which
// collects the item's update notices until the item is removed. Strings and icons that an item
// hands over are read and then freed here.
std::wstring take_bstr(BSTR text) {
    std::wstring result = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return result;
}

// Pointers to different interfaces of one object may differ, but COM guarantees that querying for
// IUnknown gives the same pointer each time. A null or a failed query counts as not the same.
bool same_object(IUnknown* a, IUnknown* b) {
    ComPtr<IUnknown> ua;
    ComPtr<IUnknown> ub;
    return a && b && SUCCEEDED(a->QueryInterface(IID_IUnknown, ua.put_void())) &&
           SUCCEEDED(b->QueryInterface(IID_IUnknown, ub.put_void())) && ua.get() == ub.get();
}

}  // namespace

STDMETHODIMP HostUIElementMgr::BeginUIElement(ITfUIElement* element, BOOL* show, DWORD* id) {
    if (calls().fails("ITfUIElementMgr::BeginUIElement"))
        return E_FAIL;
    if (element == nullptr || show == nullptr || id == nullptr)
        return E_INVALIDARG;
    // The slot is taken over even if an element is still open. After ids 1 and 2 are begun, ending
    // 1 is refused and ending 2 works.
    open_ = ComPtr<ITfUIElement>::copy(element);
    open_id_ = *id = next_id_++;
    ++begun_;
    // Otherwise the value the caller passed in stays as it is.
    if (program_draws)
        *show = FALSE;
    return S_OK;
}

STDMETHODIMP HostUIElementMgr::UpdateUIElement(DWORD id) {
    // Both checks are needed: open_id_ keeps its value after the element has ended.
    if (!open_ || id != open_id_)
        return E_INVALIDARG;
    ++updates_;
    return S_OK;
}

STDMETHODIMP HostUIElementMgr::EndUIElement(DWORD id) {
    if (!open_ || id != open_id_)
        return E_INVALIDARG;
    open_.reset();
    ++ended_;
    return S_OK;
}

STDMETHODIMP HostUIElementMgr::GetUIElement(DWORD id, ITfUIElement** element) {
    if (element == nullptr)
        return E_INVALIDARG;
    *element = nullptr;
    if (!open_ || id != open_id_)
        return E_INVALIDARG;
    *element = open_.get();
    (*element)->AddRef();
    return S_OK;
}

// Asks each item for its GUID anew and skips one whose GetInfo fails. With duplicates the first
// added wins. The pointer is borrowed, whereas GetItem adds a reference for its caller.
ITfLangBarItem* HostLangBarItemMgr::item(REFGUID guid) const {
    for (const Item& entry : items_) {
        TF_LANGBARITEMINFO info{};
        if (SUCCEEDED(entry.item->GetInfo(&info)) && info.guidItem == guid)
            return entry.item.get();
    }
    return nullptr;
}

HostLangBarItemSink* HostLangBarItemMgr::sink(REFGUID guid) const {
    for (const Item& entry : items_) {
        TF_LANGBARITEMINFO info{};
        if (SUCCEEDED(entry.item->GetInfo(&info)) && info.guidItem == guid)
            return entry.sink.get();
    }
    return nullptr;
}

STDMETHODIMP HostLangBarItemMgr::GetItem(REFGUID guid, ITfLangBarItem** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = item(guid);
    if (*out == nullptr)
        return E_FAIL;
    (*out)->AddRef();
    return S_OK;
}

STDMETHODIMP HostLangBarItemMgr::AddItem(ITfLangBarItem* item) {
    if (calls().fails("ITfLangBarItemMgr::AddItem"))
        return E_FAIL;
    if (item == nullptr)
        return E_INVALIDARG;
    // Built outside items_, so that a refused advise leaves the list unchanged and the references
    // go with this local.
    Item entry{ComPtr<ITfLangBarItem>::copy(item), make_host<HostLangBarItemSink>()};
    ComPtr<ITfSource> source;
    // An item without ITfSource is still added, with cookie 0 and a sink that receives nothing.
    if (SUCCEEDED(item->QueryInterface(IID_ITfSource, source.put_void())) &&
        FAILED(source->AdviseSink(IID_ITfLangBarItemSink, entry.sink.get(), &entry.cookie)))
        return E_FAIL;
    items_.push_back(std::move(entry));
    return S_OK;
}

STDMETHODIMP HostLangBarItemMgr::RemoveItem(ITfLangBarItem* item) {
    const auto it = std::find_if(items_.begin(), items_.end(), [&](const Item& entry) {
        return same_object(entry.item.get(), item);
    });
    // A null item matches no entry and ends here too, so the pointer can be used below.
    if (it == items_.end())
        return E_INVALIDARG;
    ComPtr<ITfSource> source;
    // Has to come before the erase, because the cookie is in the entry.
    if (SUCCEEDED(item->QueryInterface(IID_ITfSource, source.put_void())))
        source->UnadviseSink(it->cookie);
    items_.erase(it);
    return S_OK;
}

STDMETHODIMP HostLangBarItemMgr::GetItemNum(ULONG* count) {
    if (count == nullptr)
        return E_INVALIDARG;
    *count = static_cast<ULONG>(items_.size());
    return S_OK;
}

// Each part is asked for separately, and one that fails keeps its default. An item that is not a
// button gives only its info and tooltip.
ShownButton show_button(ITfLangBarItem* item) {
    ShownButton shown;
    if (item == nullptr)
        return shown;
    item->GetInfo(&shown.info);
    BSTR tooltip = nullptr;
    if (SUCCEEDED(item->GetTooltipString(&tooltip)))
        shown.tooltip = take_bstr(tooltip);
    ComPtr<ITfLangBarItemButton> button;
    if (FAILED(item->QueryInterface(__uuidof(ITfLangBarItemButton), button.put_void())))
        return shown;
    BSTR text = nullptr;
    if (SUCCEEDED(button->GetText(&text)))
        shown.text = take_bstr(text);
    HICON icon = nullptr;
    // An item may succeed without having an icon, so the handle is checked too.
    if (SUCCEEDED(button->GetIcon(&icon)) && icon != nullptr) {
        ICONINFO info{};
        if (GetIconInfo(icon, &info)) {
            shown.has_icon = true;
            BITMAP bitmap{};
            // A monochrome icon has no color bitmap. Its mask stacks two images, 16 by 32 for a 16
            // by 16 icon, so the width is still right. GetIconInfo makes both bitmaps for the
            // caller, who must delete them.
            if (GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap))
                shown.icon_width = bitmap.bmWidth;
            if (info.hbmColor)
                DeleteObject(info.hbmColor);
            if (info.hbmMask)
                DeleteObject(info.hbmMask);
        }
        // The caller of GetIcon owns the icon, so an item must hand out one that it does not go on
        // using.
        DestroyIcon(icon);
    }
    return shown;
}

STDMETHODIMP HostMenu::AddMenuItem(UINT id, DWORD flags, HBITMAP, HBITMAP, const WCHAR* text,
                                   ULONG length, ITfMenu** submenu) {
    // No submenu is built, whatever the flags say; the null tells the item so.
    if (submenu != nullptr)
        *submenu = nullptr;
    // The text is counted and need not end in a null character. A null text gives an empty string
    // whatever the length.
    entries.push_back({id, flags, std::wstring(text ? text : L"", text ? length : 0)});
    return S_OK;
}

}  // namespace vantoli::tsf::host
