// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "com_object.h"

#include <oleacc.h>

#include <string>
#include <vector>

namespace vantoli::tsf {

// What a screen reader reads of a popup, copied when it asks: its name and
// role, and for the candidate list the entries.
struct AccessiblePopup {
    HWND window = nullptr;
    std::wstring name;
    long role = ROLE_SYSTEM_LIST;
    std::wstring typed;
    std::vector<std::wstring> entries;
    std::size_t selected = 0;
    // Each entry's row, in screen coordinates.
    std::vector<RECT> rows;
};

// A popup's client area for screen readers. The candidate window is a list
// named "Vantoli suggestions" whose items are the entries, the selected one
// selected and focused; the mode hint is an alert named by the mode. Made
// afresh for each WM_GETOBJECT from a copy of what the popup shows, so it
// never reaches into the window.
class PopupAccessible final : public ComObject<IAccessible> {
  public:
    explicit PopupAccessible(AccessiblePopup popup) : popup_(std::move(popup)) {}

    // IDispatch: the object is used through its interface only.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    STDMETHODIMP get_accParent(IDispatch** parent) override;
    STDMETHODIMP get_accChildCount(long* count) override;
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** out) override;
    STDMETHODIMP get_accName(VARIANT child, BSTR* name) override;
    STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override;
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override;
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override;
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override;
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override;
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    STDMETHODIMP get_accFocus(VARIANT* child) override;
    STDMETHODIMP get_accSelection(VARIANT* children) override;
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override;
    STDMETHODIMP accSelect(long flags, VARIANT child) override;
    STDMETHODIMP accLocation(long* left, long* top, long* width, long* height,
                             VARIANT child) override;
    STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override;
    STDMETHODIMP accHitTest(long x, long y, VARIANT* child) override;
    STDMETHODIMP accDoDefaultAction(VARIANT child) override;
    STDMETHODIMP put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    void* find_more(REFIID riid) override;
    // The child a VARIANT names: 0 for the list itself, 1 to n for the entries,
    // or -1 when it names none.
    long child_of(const VARIANT& child) const;

    AccessiblePopup popup_;
};

// The accessible name of the candidate window.
inline constexpr wchar_t kListName[] = L"Vantoli suggestions";

}  // namespace vantoli::tsf
