// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host_object.h"

#include <optional>
#include <utility>
#include <vector>

namespace vantoli::tsf::host {

// One compartment: a value holder, as the keyboard open/close state is.
class HostCompartment final : public HostObject<ITfCompartment> {
  public:
    HostCompartment();
    ~HostCompartment() override;

    // The stored value: VT_I4 as a number, nothing for anything else.
    std::optional<LONG> number() const;
    void set_number(std::optional<LONG> value);

    STDMETHODIMP SetValue(TfClientId tid, const VARIANT* value) override;
    STDMETHODIMP GetValue(VARIANT* value) override;

  private:
    VARIANT value_;
};

// The compartments of a thread manager or of a context, each made empty the
// first time it is asked for.
class Compartments {
  public:
    HostCompartment& get(REFGUID guid);
    // ITfCompartmentMgr::GetCompartment for the object that holds them.
    HRESULT hand_out(REFGUID guid, ITfCompartment** out);
    void clear() { items_.clear(); }

  private:
    std::vector<std::pair<GUID, ComPtr<HostCompartment>>> items_;
};

}  // namespace vantoli::tsf::host
