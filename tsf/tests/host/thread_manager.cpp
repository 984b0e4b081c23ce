// SPDX-License-Identifier: GPL-3.0-or-later
#include "thread_manager.h"

#include "calls.h"

#include <olectl.h>

#include <algorithm>

namespace vantoli::tsf::host {

// Records what a text service registers with the thread manager (a key sink, event sinks,
// preserved keys, compartments) so that the host can read it back and call the sinks. Most
// registering calls first ask calls().fails by name, so an injected failure returns before any
// state changes. Interface queries can be refused by refuse_query and extended by find_more. The
// category manager is reached separately, through COM: CategoryMgrRegistration puts a factory in
// place, CoCreateInstance in this process then gets a new HostCategoryMgr, and all of these share
// one list of atoms.
bool HostThreadMgr::refuse_query(REFIID riid) {
    if (riid == __uuidof(ITfKeystrokeMgr))
        return calls().fails("ITfThreadMgr::QueryInterface(ITfKeystrokeMgr)");
    if (riid == __uuidof(ITfSource))
        return calls().fails("ITfThreadMgr::QueryInterface(ITfSource)");
    if (riid == __uuidof(ITfCompartmentMgr))
        return calls().fails("ITfThreadMgr::QueryInterface(ITfCompartmentMgr)");
    return false;
}

// Each a host object of its own: the service asks for them and uses them, and
// never compares identities. QueryInterface counts the reference it hands out
// on the thread manager, so it is moved to the object handed out.
void* HostThreadMgr::find_more(REFIID riid) {
    IUnknown* out = nullptr;
    if (riid == __uuidof(ITfUIElementMgr))
        out = static_cast<ITfUIElementMgr*>(ui_elements_.get());
    else if (riid == __uuidof(ITfLangBarItemMgr))
        out = static_cast<ITfLangBarItemMgr*>(lang_bar_.get());
    if (out != nullptr) {
        out->AddRef();
        Release();
    }
    return out;
}

// The map is ordered by cookie, so this is the earliest advised of the sinks still there, or null.
// The pointer carries no reference of its own.
ITfThreadMgrEventSink* HostThreadMgr::event_sink() const {
    return event_sinks_.empty() ? nullptr : event_sinks_.begin()->second.get();
}

// A sink may itself hold this thread manager, and such a cycle would keep both alive until the
// references here go. The two user interface managers are only emptied, so their accessors still
// work afterwards.
void HostThreadMgr::shutdown() {
    key_sink_.reset();
    event_sinks_.clear();
    compartments_.clear();
    preserved_.clear();
    ui_elements_->shutdown();
    lang_bar_->shutdown();
}

STDMETHODIMP HostThreadMgr::AdviseKeyEventSink(TfClientId tid, ITfKeyEventSink* sink,
                                               BOOL foreground) {
    if (calls().fails("ITfKeystrokeMgr::AdviseKeyEventSink"))
        return E_FAIL;
    if (sink == nullptr)
        return E_INVALIDARG;
    // There is one slot, whatever the client id: a second sink is refused and the first one stays
    // in place.
    if (key_sink_)
        return CONNECT_E_ADVISELIMIT;
    key_sink_ = ComPtr<ITfKeyEventSink>::copy(sink);
    key_sink_client_ = tid;
    key_sink_foreground_ = foreground != FALSE;
    return S_OK;
}

STDMETHODIMP HostThreadMgr::UnadviseKeyEventSink(TfClientId tid) {
    if (calls().fails("ITfKeystrokeMgr::UnadviseKeyEventSink"))
        return E_FAIL;
    // Only the client that advised the sink can remove it.
    if (!key_sink_ || tid != key_sink_client_)
        return CONNECT_E_NOCONNECTION;
    key_sink_.reset();
    return S_OK;
}

STDMETHODIMP HostThreadMgr::PreserveKey(TfClientId, REFGUID guid, const TF_PRESERVEDKEY* key,
                                        const WCHAR* description, ULONG length) {
    if (calls().fails("ITfKeystrokeMgr::PreserveKey"))
        return E_FAIL;
    if (key == nullptr)
        return E_INVALIDARG;
    // A key combination is unique across all GUIDs, so a second GUID cannot claim it, while one
    // GUID may hold several combinations.
    for (const PreservedKey& existing : preserved_) {
        if (existing.key.uVKey == key->uVKey && existing.key.uModifiers == key->uModifiers)
            return TF_E_ALREADY_EXISTS;
    }
    preserved_.push_back({guid, *key, std::wstring(description ? description : L"", length)});
    return S_OK;
}

STDMETHODIMP HostThreadMgr::UnpreserveKey(REFGUID guid, const TF_PRESERVEDKEY* key) {
    if (calls().fails("ITfKeystrokeMgr::UnpreserveKey"))
        return E_FAIL;
    if (key == nullptr)
        return E_INVALIDARG;
    // The GUID has to match as well as the combination; a wrong GUID leaves the entry in place.
    const auto it = std::find_if(preserved_.begin(), preserved_.end(), [&](const PreservedKey& p) {
        return p.guid == guid && p.key.uVKey == key->uVKey && p.key.uModifiers == key->uModifiers;
    });
    if (it == preserved_.end())
        return CONNECT_E_NOCONNECTION;
    preserved_.erase(it);
    return S_OK;
}

STDMETHODIMP HostThreadMgr::AdviseSink(REFIID riid, IUnknown* sink, DWORD* cookie) {
    if (calls().fails("ITfSource::AdviseSink"))
        return E_FAIL;
    if (sink == nullptr || cookie == nullptr)
        return E_INVALIDARG;
    if (riid != IID_ITfThreadMgrEventSink)
        return CONNECT_E_CANNOTCONNECT;
    // The typed pointer from the query is what the map keeps; it holds the sink until UnadviseSink
    // or shutdown. The cookie is written only once the query has succeeded.
    ComPtr<ITfThreadMgrEventSink> events;
    if (FAILED(sink->QueryInterface(IID_ITfThreadMgrEventSink, events.put_void())))
        return CONNECT_E_CANNOTCONNECT;
    *cookie = next_cookie_++;
    event_sinks_[*cookie] = events;
    return S_OK;
}

STDMETHODIMP HostThreadMgr::UnadviseSink(DWORD cookie) {
    if (calls().fails("ITfSource::UnadviseSink"))
        return E_FAIL;
    if (event_sinks_.erase(cookie) == 0)
        return CONNECT_E_NOCONNECTION;
    return S_OK;
}

STDMETHODIMP HostThreadMgr::GetCompartment(REFGUID guid, ITfCompartment** out) {
    return compartments_.hand_out(guid, out);
}

STDMETHODIMP HostCategoryMgr::RegisterGUID(REFGUID guid, TfGuidAtom* atom) {
    if (calls().fails("ITfCategoryMgr::RegisterGUID"))
        return E_FAIL;
    if (atom == nullptr)
        return E_INVALIDARG;
    // Static because each CoCreateInstance makes a new object, yet a GUID must keep its atom
    // across them. The first GUID gets 17, a second one 18, and the first one asked again still
    // 17.
    static std::vector<GUID> registered;
    const auto it = std::find(registered.begin(), registered.end(), guid);
    // Taken before push_back, which may invalidate the iterator. For a new GUID it is the old
    // size, the very position the GUID is about to take.
    const auto index = static_cast<TfGuidAtom>(it - registered.begin());
    if (it == registered.end())
        registered.push_back(guid);
    *atom = kFirstAtom + index;
    return S_OK;
}

namespace {

class CategoryMgrFactory final : public HostObject<IClassFactory> {
  public:
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        if (calls().fails("CoCreateInstance(CLSID_TF_CategoryMgr)"))
            return E_FAIL;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        // The new object is held by a temporary until the end of this statement; after that only
        // the reference taken by QueryInterface keeps it alive.
        return make_host<HostCategoryMgr>()->QueryInterface(riid, out);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

}  // namespace

// COM must already be initialized on this thread. COM takes its own reference to the factory, so
// the local one may go when the constructor returns.
CategoryMgrRegistration::CategoryMgrRegistration() {
    const auto factory = make_host<CategoryMgrFactory>();
    CoRegisterClassObject(CLSID_TF_CategoryMgr, factory.get(), CLSCTX_INPROC_SERVER,
                          REGCLS_MULTIPLEUSE, &cookie_);
}

// Has to run before COM is uninitialized on the thread, since revoking makes COM release the
// factory.
CategoryMgrRegistration::~CategoryMgrRegistration() {
    if (cookie_ != 0)
        CoRevokeClassObject(cookie_);
}

}  // namespace vantoli::tsf::host
