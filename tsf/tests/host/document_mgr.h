// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calls.h"
#include "host_object.h"

namespace vantoli::tsf::host {

// The document manager that a focus change names: one context, its top and base.
class HostDocumentMgr final : public HostObject<ITfDocumentMgr> {
  public:
    // The one context given here is what both GetTop and GetBase return.
    explicit HostDocumentMgr(ITfContext* context) : context_(ComPtr<ITfContext>::copy(context)) {}

    STDMETHODIMP CreateContext(TfClientId, DWORD, IUnknown*, ITfContext**, TfEditCookie*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP Push(ITfContext*) override { return E_NOTIMPL; }
    STDMETHODIMP Pop(DWORD) override { return E_NOTIMPL; }
    // The fault switch is asked first, so a forced failure leaves `out` untouched. Otherwise the
    // base is the answer, since a stack of one context has the same top and base.
    STDMETHODIMP GetTop(ITfContext** out) override {
        if (calls().fails("ITfDocumentMgr::GetTop"))
            return E_FAIL;
        return GetBase(out);
    }
    STDMETHODIMP GetBase(ITfContext** out) override {
        if (out == nullptr)
            return E_INVALIDARG;
        *out = context_.get();
        // The caller gets a reference of its own to release. Without a context it gets null and
        // still S_OK.
        if (*out)
            (*out)->AddRef();
        return S_OK;
    }
    STDMETHODIMP EnumContexts(IEnumTfContexts**) override { return E_NOTIMPL; }

  private:
    ComPtr<ITfContext> context_;
};

}  // namespace vantoli::tsf::host
