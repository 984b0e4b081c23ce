// SPDX-License-Identifier: GPL-3.0-or-later
// The library's exports and its class factory.

#include "com_object.h"
#include "identifiers.h"
#include "module.h"
#include "text_service.h"

#include <new>

namespace vantoli::tsf {
namespace {

// Makes a new TextService for each request; the factory itself holds no state between calls.
class ClassFactory final : public ComObject<IClassFactory> {
  public:
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        try {
            // The local pointer gives up its reference on return. Only the one QueryInterface
            // hands out keeps the service alive, so a failed query destroys it.
            const ComPtr<TextService> service = make_com<TextService>();
            const HRESULT hr = service->QueryInterface(riid, out);
            if (FAILED(hr)) {
                ComPtr<IErrorInfo> info;
                // GetErrorInfo takes the error object away from the thread, so it is put back for
                // the caller to read.
                if (GetErrorInfo(0, info.put()) == S_OK)
                    SetErrorInfo(0, info.get());
            }
            return hr;
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }
    STDMETHODIMP LockServer(BOOL lock) override {
        module::lock(lock != FALSE);
        return S_OK;
    }
};

}  // namespace
}  // namespace vantoli::tsf

// Runs under the loader lock, so it does no more than record the module handle.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        vantoli::tsf::module::set_handle(instance);
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** out) {
    using namespace vantoli::tsf;
    // Both references are tested before use, since callers across the C interface pass plain
    // pointers.
    if (is_null_address(&clsid) || is_null_address(&riid) || out == nullptr)
        return E_POINTER;
    *out = nullptr;
    if (clsid != kClsid)
        return CLASS_E_CLASSNOTAVAILABLE;
    try {
        const ComPtr<ClassFactory> factory = make_com<ClassFactory>();
        return factory->QueryInterface(riid, out);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    // S_OK permits COM to unload the library; S_FALSE keeps it loaded.
    return vantoli::tsf::module::can_unload() ? S_OK : S_FALSE;
}
