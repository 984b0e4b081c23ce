// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "com_ptr.h"
#include "win/tsf_declarations.h"

#include <atomic>
#include <utility>

namespace vantoli::tsf::host {

// Every object of the test host counts itself, so a test can see that the
// service gave back every framework object it was handed.
inline std::atomic<long> g_live_host_objects{0};

// Reference counting and QueryInterface for the test host's framework objects.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
template <class First, class... Rest>
class HostObject : public First, public Rest... {
  public:
    HostObject() { g_live_host_objects.fetch_add(1); }
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;
    virtual ~HostObject() { g_live_host_objects.fetch_sub(1); }

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        if (refuse_query(riid))
            return E_NOINTERFACE;
        if (riid == IID_IUnknown)
            *out = static_cast<First*>(this);
        else if (!try_interface<First>(riid, out) && !(try_interface<Rest>(riid, out) || ...))
            *out = find_more(riid);
        if (*out == nullptr)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return refs_.fetch_add(1) + 1; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = refs_.fetch_sub(1) - 1;
        if (left == 0)
            delete this;
        return left;
    }

  protected:
    virtual void* find_more(REFIID) { return nullptr; }
    // The fault switch's hook for interface queries.
    virtual bool refuse_query(REFIID) { return false; }

  private:
    template <class I>
    bool try_interface(REFIID riid, void** out) {
        if (riid != __uuidof(I))
            return false;
        *out = static_cast<I*>(this);
        return true;
    }

    std::atomic<ULONG> refs_{1};
};
#pragma GCC diagnostic pop

template <class T, class... Args>
ComPtr<T> make_host(Args&&... args) {
    return ComPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

}  // namespace vantoli::tsf::host
