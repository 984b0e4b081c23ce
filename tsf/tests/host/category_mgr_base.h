// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host_object.h"

namespace vantoli::tsf::host {

// A category manager that answers E_NOTIMPL to everything, for the test
// host's and the tests' own managers to override what the service calls.
class CategoryMgrBase : public HostObject<ITfCategoryMgr> {
  public:
    // The parameters are unnamed because nothing reads them. Pointer arguments are not written
    // either, so an out value keeps what the caller put there.
    STDMETHODIMP RegisterCategory(REFCLSID, REFGUID, REFGUID) override { return E_NOTIMPL; }
    STDMETHODIMP UnregisterCategory(REFCLSID, REFGUID, REFGUID) override { return E_NOTIMPL; }
    STDMETHODIMP EnumCategoriesInItem(REFGUID, IEnumGUID**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumItemsInCategory(REFGUID, IEnumGUID**) override { return E_NOTIMPL; }
    // Every pure virtual member of the interface needs a body, or classes derived from this one
    // could not be instantiated.
    STDMETHODIMP FindClosestCategory(REFGUID, GUID*, const GUID**, ULONG) override {
        return E_NOTIMPL;
    }
    // The stubs do not go through calls(), so they add nothing to the log. An override that a test
    // should count or fail has to call fails() itself.
    STDMETHODIMP RegisterGUIDDescription(REFCLSID, REFGUID, const WCHAR*, ULONG) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP UnregisterGUIDDescription(REFCLSID, REFGUID) override { return E_NOTIMPL; }
    STDMETHODIMP GetGUIDDescription(REFGUID, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP RegisterGUIDDWORD(REFCLSID, REFGUID, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP UnregisterGUIDDWORD(REFCLSID, REFGUID) override { return E_NOTIMPL; }
    STDMETHODIMP GetGUIDDWORD(REFGUID, DWORD*) override { return E_NOTIMPL; }
    // E_NOTIMPL is a failure code and the atom stays unset, so a caller must check the result
    // first.
    STDMETHODIMP RegisterGUID(REFGUID, TfGuidAtom*) override { return E_NOTIMPL; }
    STDMETHODIMP GetGUID(TfGuidAtom, GUID*) override { return E_NOTIMPL; }
    STDMETHODIMP IsEqualTfGuidAtom(TfGuidAtom, REFGUID, BOOL*) override { return E_NOTIMPL; }
};

}  // namespace vantoli::tsf::host
