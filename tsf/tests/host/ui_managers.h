// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host_object.h"
#include "win/tsf_ui_declarations.h"

#include <vector>

namespace vantoli::tsf::host {

// The UI element manager, answering for a program that draws the list itself
// or for one that lets the text service draw it.
class HostUIElementMgr final : public HostObject<ITfUIElementMgr> {
  public:
    // What BeginUIElement answers: the program draws the element itself.
    bool program_draws = false;

    // The element begun and not yet ended, if any.
    ITfUIElement* open_element() const { return open_.get(); }
    int begun() const { return begun_; }
    int updates() const { return updates_; }
    int ended() const { return ended_; }
    void shutdown() { open_.reset(); }

    STDMETHODIMP BeginUIElement(ITfUIElement* element, BOOL* show, DWORD* id) override;
    STDMETHODIMP UpdateUIElement(DWORD id) override;
    STDMETHODIMP EndUIElement(DWORD id) override;
    STDMETHODIMP GetUIElement(DWORD id, ITfUIElement** element) override;
    STDMETHODIMP EnumUIElements(IEnumTfUIElements**) override { return E_NOTIMPL; }

  private:
    ComPtr<ITfUIElement> open_;
    DWORD open_id_ = 0;
    DWORD next_id_ = 1;
    int begun_ = 0;
    int updates_ = 0;
    int ended_ = 0;
};

// The language bar's sink on an item: the parts of the item that changed.
class HostLangBarItemSink final : public HostObject<ITfLangBarItemSink> {
  public:
    std::vector<DWORD> updates;
    STDMETHODIMP OnUpdate(DWORD flags) override {
        updates.push_back(flags);
        return S_OK;
    }
};

// The language bar's item manager: the items added and not removed, each
// with the language bar's sink advised on it as it is added.
class HostLangBarItemMgr final : public HostObject<ITfLangBarItemMgr> {
  public:
    struct Item {
        ComPtr<ITfLangBarItem> item;
        ComPtr<HostLangBarItemSink> sink;
        DWORD cookie = 0;
    };
    const std::vector<Item>& items() const { return items_; }
    // The item of this GUID, or null.
    ITfLangBarItem* item(REFGUID guid) const;
    HostLangBarItemSink* sink(REFGUID guid) const;
    void shutdown() { items_.clear(); }

    STDMETHODIMP EnumItems(IEnumTfLangBarItems**) override { return E_NOTIMPL; }
    STDMETHODIMP GetItem(REFGUID guid, ITfLangBarItem** out) override;
    STDMETHODIMP AddItem(ITfLangBarItem* item) override;
    STDMETHODIMP RemoveItem(ITfLangBarItem* item) override;
    STDMETHODIMP AdviseItemSink(ITfLangBarItemSink*, DWORD*, REFGUID) override { return E_NOTIMPL; }
    STDMETHODIMP UnadviseItemSink(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetItemFloatingRect(DWORD, REFGUID, RECT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetItemsStatus(ULONG, const GUID*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP GetItemNum(ULONG* count) override;
    STDMETHODIMP GetItems(ULONG, ITfLangBarItem**, TF_LANGBARITEMINFO*, DWORD*, ULONG*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP AdviseItemsSink(ULONG, ITfLangBarItemSink**, const GUID*, DWORD*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP UnadviseItemsSink(ULONG, DWORD*) override { return E_NOTIMPL; }

  private:
    std::vector<Item> items_;
};

// What the language bar shows of a button item: its GetInfo, GetText and icon.
struct ShownButton {
    TF_LANGBARITEMINFO info{};
    std::wstring text;
    std::wstring tooltip;
    bool has_icon = false;
    int icon_width = 0;
};
ShownButton show_button(ITfLangBarItem* item);

// A menu as the language bar builds it from InitMenu.
class HostMenu final : public HostObject<ITfMenu> {
  public:
    struct Entry {
        UINT id;
        DWORD flags;
        std::wstring text;
    };
    std::vector<Entry> entries;
    STDMETHODIMP AddMenuItem(UINT id, DWORD flags, HBITMAP, HBITMAP, const WCHAR* text,
                             ULONG length, ITfMenu** submenu) override;
};

}  // namespace vantoli::tsf::host
