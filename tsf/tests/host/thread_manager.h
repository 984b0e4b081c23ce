// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "category_mgr_base.h"
#include "compartments.h"
#include "host_object.h"
#include "ui_managers.h"

#include <map>
#include <string>
#include <vector>

namespace vantoli::tsf::host {

// Gives a text service under test a thread manager that remembers its registrations and a category
// manager that COM can create. One HostThreadMgr answers as keystroke manager, source and
// compartment manager through its bases, and hands out the UI element and language bar managers as
// objects of their own. Nothing here calls the sinks: the host fetches them through the accessors
// and drives the service itself. A CategoryMgrRegistration has to be alive when the service
// creates its category manager.
struct PreservedKey {
    GUID guid;
    TF_PRESERVEDKEY key;
    std::wstring description;
};

// The thread manager with its keystroke manager, sources and compartments.
class HostThreadMgr final
    : public HostObject<ITfThreadMgr, ITfKeystrokeMgr, ITfSource, ITfCompartmentMgr> {
  public:
    // Null while no sink is advised. The pointer is borrowed, so a caller whose call may lead to
    // UnadviseKeyEventSink needs its own reference.
    ITfKeyEventSink* key_sink() const { return key_sink_.get(); }
    // Unadvising does not reset this flag, so it has a meaning only while key_sink() is not null.
    bool key_sink_foreground() const { return key_sink_foreground_; }
    ITfThreadMgrEventSink* event_sink() const;
    // In order of registration. This is the live list: PreserveKey and UnpreserveKey change it and
    // can invalidate iterators into it.
    const std::vector<PreservedKey>& preserved() const { return preserved_; }
    HostCompartment& compartment(REFGUID guid) { return compartments_.get(guid); }
    // Answered to QueryInterface as the framework's thread manager answers them.
    HostUIElementMgr& ui_elements() { return *ui_elements_; }
    HostLangBarItemMgr& lang_bar() { return *lang_bar_; }
    // Releases every sink and compartment (the host is done).
    void shutdown();

    // ITfThreadMgr
    STDMETHODIMP Activate(TfClientId*) override { return E_NOTIMPL; }
    STDMETHODIMP Deactivate() override { return E_NOTIMPL; }
    STDMETHODIMP CreateDocumentMgr(ITfDocumentMgr**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumDocumentMgrs(IEnumTfDocumentMgrs**) override { return E_NOTIMPL; }
    // No focus is kept here. As with the other methods that return E_NOTIMPL, the out parameter
    // stays unwritten, so a caller must check the result before using it.
    STDMETHODIMP GetFocus(ITfDocumentMgr**) override { return E_NOTIMPL; }
    STDMETHODIMP SetFocus(ITfDocumentMgr*) override { return E_NOTIMPL; }
    STDMETHODIMP AssociateFocus(HWND, ITfDocumentMgr*, ITfDocumentMgr**) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP IsThreadFocus(BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetFunctionProvider(REFCLSID, ITfFunctionProvider**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFunctionProviders(IEnumTfFunctionProviders**) override { return E_NOTIMPL; }
    STDMETHODIMP GetGlobalCompartment(ITfCompartmentMgr**) override { return E_NOTIMPL; }

    // ITfKeystrokeMgr
    STDMETHODIMP AdviseKeyEventSink(TfClientId tid, ITfKeyEventSink* sink,
                                    BOOL foreground) override;
    STDMETHODIMP UnadviseKeyEventSink(TfClientId tid) override;
    STDMETHODIMP GetForeground(CLSID*) override { return E_NOTIMPL; }
    // The four key methods pass nothing on to key_sink_; a key gets there only when a user of
    // key_sink() sends it.
    STDMETHODIMP TestKeyDown(WPARAM, LPARAM, BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP TestKeyUp(WPARAM, LPARAM, BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP KeyDown(WPARAM, LPARAM, BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP KeyUp(WPARAM, LPARAM, BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetPreservedKey(ITfContext*, const TF_PRESERVEDKEY*, GUID*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP IsPreservedKey(REFGUID, const TF_PRESERVEDKEY*, BOOL*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP PreserveKey(TfClientId tid, REFGUID guid, const TF_PRESERVEDKEY* key,
                             const WCHAR* description, ULONG length) override;
    STDMETHODIMP UnpreserveKey(REFGUID guid, const TF_PRESERVEDKEY* key) override;
    STDMETHODIMP SetPreservedKeyDescription(REFGUID, const WCHAR*, ULONG) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP GetPreservedKeyDescription(REFGUID, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SimulatePreservedKey(ITfContext*, REFGUID, BOOL*) override { return E_NOTIMPL; }

    // ITfSource
    STDMETHODIMP AdviseSink(REFIID riid, IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP UnadviseSink(DWORD cookie) override;

    // ITfCompartmentMgr
    STDMETHODIMP GetCompartment(REFGUID guid, ITfCompartment** out) override;
    STDMETHODIMP ClearCompartment(TfClientId, REFGUID) override { return E_NOTIMPL; }
    STDMETHODIMP EnumCompartments(IEnumGUID**) override { return E_NOTIMPL; }

  protected:
    // Can be true only for the keystroke manager, source and compartment manager, each under its
    // own call name; other interfaces are not refused here.
    bool refuse_query(REFIID riid) override;
    void* find_more(REFIID riid) override;

  private:
    // Null means the slot is free. The client id below keeps its last value then, which is why
    // UnadviseKeyEventSink checks the sink as well as the id.
    ComPtr<ITfKeyEventSink> key_sink_;
    bool key_sink_foreground_ = false;
    TfClientId key_sink_client_ = 0;
    // No two entries share both uVKey and uModifiers; PreserveKey upholds this.
    std::vector<PreservedKey> preserved_;
    // Keyed by cookie. event_sink() relies on the ordering to find the earliest sink.
    std::map<DWORD, ComPtr<ITfThreadMgrEventSink>> event_sinks_;
    // Not reset by shutdown, so a cookie left over from before does not match a sink advised
    // later.
    DWORD next_cookie_ = 1;
    Compartments compartments_;
    // Made together with the thread manager and never replaced, so the accessors can dereference
    // both managers without a check.
    ComPtr<HostUIElementMgr> ui_elements_ = make_host<HostUIElementMgr>();
    ComPtr<HostLangBarItemMgr> lang_bar_ = make_host<HostLangBarItemMgr>();
};

// The category manager the service creates with CoCreateInstance: registered
// for this process so that the display attribute atom comes from the host.
class HostCategoryMgr final : public CategoryMgrBase {
  public:
    // Atoms count up from here. Being above zero matters, because TSF uses 0 as the invalid atom.
    static constexpr TfGuidAtom kFirstAtom = 17;

    STDMETHODIMP RegisterGUID(REFGUID guid, TfGuidAtom* atom) override;
};

// Registers the host's category manager class for this process while it lives.
class CategoryMgrRegistration {
  public:
    CategoryMgrRegistration();
    // A copy would revoke the same cookie a second time.
    CategoryMgrRegistration(const CategoryMgrRegistration&) = delete;
    CategoryMgrRegistration& operator=(const CategoryMgrRegistration&) = delete;
    ~CategoryMgrRegistration();

  private:
    // Stays 0 when registration fails, which tells the destructor that there is nothing to revoke.
    DWORD cookie_ = 0;
};

}  // namespace vantoli::tsf::host
