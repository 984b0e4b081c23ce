// SPDX-License-Identifier: GPL-3.0-or-later
// The compartments a document context sets to keep text services out.

#include "context_compartments.h"

#include "com_ptr.h"

namespace vantoli::tsf {
namespace {

// A compartment is set when it holds a non-zero VT_I4.
bool is_set(ITfCompartmentMgr* compartments, REFGUID guid) {
    ComPtr<ITfCompartment> compartment;
    if (FAILED(compartments->GetCompartment(guid, compartment.put())) || !compartment)
        return false;
    VARIANT value;
    VariantInit(&value);
    const bool set = compartment->GetValue(&value) == S_OK && value.vt == VT_I4 && value.lVal != 0;
    VariantClear(&value);
    return set;
}

}  // namespace

bool context_leaves_keys_alone(ITfContext* context) {
    const auto compartments = ComPtr<ITfContext>::copy(context).query<ITfCompartmentMgr>();
    if (!compartments)
        return false;
    return is_set(compartments.get(), GUID_COMPARTMENT_KEYBOARD_DISABLED) ||
           is_set(compartments.get(), GUID_COMPARTMENT_EMPTYCONTEXT);
}

}  // namespace vantoli::tsf
