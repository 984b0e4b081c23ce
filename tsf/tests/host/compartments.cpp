// SPDX-License-Identifier: GPL-3.0-or-later
#include "compartments.h"

#include "calls.h"

namespace vantoli::tsf::host {

HostCompartment::HostCompartment() {
    // The VARIANT needs a valid type before anything else, because VariantClear and VariantCopy
    // read the old type to decide what to free.
    VariantInit(&value_);
}
HostCompartment::~HostCompartment() {
    // Frees a string or releases an interface that SetValue copied in.
    VariantClear(&value_);
}

std::optional<LONG> HostCompartment::number() const {
    if (value_.vt != VT_I4)
        return std::nullopt;
    return value_.lVal;
}

void HostCompartment::set_number(std::optional<LONG> value) {
    // Clearing frees the old content and leaves VT_EMPTY, so passing nothing makes the compartment
    // empty again.
    VariantClear(&value_);
    if (value) {
        value_.vt = VT_I4;
        value_.lVal = *value;
    }
}

STDMETHODIMP HostCompartment::SetValue(TfClientId, const VARIANT* value) {
    if (calls().fails("ITfCompartment::SetValue"))
        return E_FAIL;
    if (value == nullptr)
        return E_INVALIDARG;
    // VariantCopy does not change its source; MinGW declares it without const.
    return VariantCopy(&value_, const_cast<VARIANT*>(value));
}

STDMETHODIMP HostCompartment::GetValue(VARIANT* value) {
    if (calls().fails("ITfCompartment::GetValue"))
        return E_FAIL;
    if (value == nullptr)
        return E_INVALIDARG;
    // The caller's VARIANT may be uninitialised, and VariantCopy clears its destination before
    // writing to it.
    VariantInit(value);
    const HRESULT hr = VariantCopy(value, &value_);
    // The framework reports an empty compartment with S_FALSE.
    return SUCCEEDED(hr) && value_.vt == VT_EMPTY ? S_FALSE : hr;
}

HostCompartment& Compartments::get(REFGUID guid) {
    // A linear search by GUID. The compartments are separate objects held by pointer, so a
    // returned reference survives growth of the vector.
    for (const auto& [id, compartment] : items_) {
        if (id == guid)
            return *compartment;
    }
    items_.emplace_back(guid, make_host<HostCompartment>());
    return *items_.back().second;
}

HRESULT Compartments::hand_out(REFGUID guid, ITfCompartment** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = nullptr;
    // A null `out` returns before this point and is not recorded. On success the caller owns one
    // reference.
    if (calls().fails("ITfCompartmentMgr::GetCompartment"))
        return E_FAIL;
    *out = &get(guid);
    (*out)->AddRef();
    return S_OK;
}

}  // namespace vantoli::tsf::host
