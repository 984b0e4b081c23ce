// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "com_ptr.h"
#include "module.h"

#include <windows.h>

#include <atomic>
#include <new>
#include <utility>

namespace vantoli::tsf {

// A null reference parameter is a C caller's null pointer; the check must not
// be folded away on the grounds that references are never null.
[[gnu::noipa]] inline bool is_null_address(const void* p) {
    return p == nullptr;
}

// Reference counting, the module's object count and QueryInterface for an
// object implementing `Interfaces...`. Objects start with one reference, owned
// by their creator. They answer IUnknown and their own interfaces only: the
// service is apartment-threaded and each object is called only on the thread
// that made it, so nothing asks for marshaling (IMarshal, IAgileObject) or a
// WinRT identity (IInspectable).
// COM objects are destroyed by their own Release, never through an interface
// pointer, so the interfaces rightly have no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
template <class First, class... Rest>
class ComObject : public First, public Rest... {
  public:
    ComObject() { module::object_created(); }
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() { module::object_destroyed(); }

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        if (is_null_address(&riid) || out == nullptr)
            return E_POINTER;
        *out = find(riid);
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
    IUnknown* identity() { return static_cast<First*>(this); }
    // Interfaces answered besides the listed ones (for example a base interface).
    virtual void* find_more(REFIID) { return nullptr; }

  private:
    void* find(REFIID riid) {
        if (riid == IID_IUnknown)
            return identity();
        void* found = nullptr;
        if (try_interface<First>(riid, found) || (try_interface<Rest>(riid, found) || ...))
            return found;
        return find_more(riid);
    }

    template <class I>
    bool try_interface(REFIID riid, void*& found) {
        if (riid != __uuidof(I))
            return false;
        found = static_cast<I*>(this);
        return true;
    }

    std::atomic<ULONG> refs_{1};
};
#pragma GCC diagnostic pop

// Runs the body of a COM method: no exception may reach the caller.
template <class Body>
HRESULT guard(Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// Creates an object with its creation reference in a ComPtr.
template <class T, class... Args>
ComPtr<T> make_com(Args&&... args) {
    return ComPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

}  // namespace vantoli::tsf
