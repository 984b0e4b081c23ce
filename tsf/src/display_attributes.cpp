// SPDX-License-Identifier: GPL-3.0-or-later
// The display attribute that underlines the word being typed (a dotted line).

#include "identifiers.h"
#include "text_service.h"

namespace vantoli::tsf {
namespace {

// Stateless: each object reports the same fixed attribute, so any number of them can exist side by
// side.
class DisplayAttributeInfo final : public ComObject<ITfDisplayAttributeInfo> {
  public:
    STDMETHODIMP GetGUID(GUID* guid) override {
        if (guid == nullptr)
            return E_INVALIDARG;
        *guid = kDisplayAttributeGuid;
        return S_OK;
    }
    STDMETHODIMP GetDescription(BSTR* description) override {
        if (description == nullptr)
            return E_INVALIDARG;
        *description = SysAllocString(kDisplayAttributeDescription);
        // The caller owns the string and frees it with SysFreeString; a null result can only mean
        // that memory ran out.
        return *description ? S_OK : E_OUTOFMEMORY;
    }
    STDMETHODIMP GetAttributeInfo(TF_DISPLAYATTRIBUTE* attribute) override {
        if (attribute == nullptr)
            return E_INVALIDARG;
        *attribute = {};
        // TF_CT_NONE sets no colour for text, background or line, so the dotted style is the only
        // visual change asked for. TF_ATTR_INPUT marks the text as input that is not yet
        // converted.
        attribute->crText.type = TF_CT_NONE;
        attribute->crBk.type = TF_CT_NONE;
        attribute->lsStyle = TF_LS_DOT;
        attribute->fBoldLine = FALSE;
        attribute->crLine.type = TF_CT_NONE;
        attribute->bAttr = TF_ATTR_INPUT;
        return S_OK;
    }
    // Changes are accepted but not kept, which is why Reset below has nothing to restore.
    STDMETHODIMP SetAttributeInfo(const TF_DISPLAYATTRIBUTE*) override { return S_OK; }
    STDMETHODIMP Reset() override { return S_OK; }
};

// Enumerates the single attribute; the position is 0 before it, 1 after it.
class DisplayAttributeInfoEnum final : public ComObject<IEnumTfDisplayAttributeInfo> {
  public:
    explicit DisplayAttributeInfoEnum(ULONG position) : position_(position) {}

    STDMETHODIMP Clone(IEnumTfDisplayAttributeInfo** out) override {
        if (out == nullptr)
            return E_INVALIDARG;
        // The copy starts at the current position and then moves independently of this enumerator.
        return guard([&] {
            *out = make_com<DisplayAttributeInfoEnum>(position_).detach();
            return S_OK;
        });
    }
    STDMETHODIMP Next(ULONG count, ITfDisplayAttributeInfo** infos, ULONG* fetched) override {
        if (infos == nullptr)
            return E_INVALIDARG;
        return guard([&] {
            ULONG handed = 0;
            // Hands out at most one object, whatever the count. With position 0 and count 3,
            // infos[0] is filled, fetched is 1 and the result is S_FALSE; a second call hands out
            // none. A count of 0 gives S_OK and leaves the position alone.
            if (position_ == 0 && count >= 1) {
                infos[0] = make_com<DisplayAttributeInfo>().detach();
                position_ = 1;
                handed = 1;
            }
            if (fetched != nullptr)
                *fetched = handed;
            return handed == count ? S_OK : S_FALSE;
        });
    }
    STDMETHODIMP Reset() override {
        position_ = 0;
        return S_OK;
    }
    STDMETHODIMP Skip(ULONG count) override {
        // The sum stops at the largest ULONG instead of wrapping. From position 1, skipping
        // 0xFFFFFFFF would wrap to 0 and look like success; here the target stays above 1 and
        // gives S_FALSE. From position 0, skipping 1 reaches the end with S_OK.
        const ULONG target = count > 0xFFFFFFFFu - position_ ? 0xFFFFFFFFu : position_ + count;
        if (target != 0)
            position_ = 1;
        return target > 1 ? S_FALSE : S_OK;
    }

  private:
    ULONG position_;
};

}  // namespace

STDMETHODIMP TextService::EnumDisplayAttributeInfo(IEnumTfDisplayAttributeInfo** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    return guard([&] {
        *out = make_com<DisplayAttributeInfoEnum>(ULONG{0}).detach();
        return S_OK;
    });
}

STDMETHODIMP TextService::GetDisplayAttributeInfo(REFGUID guid, ITfDisplayAttributeInfo** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = nullptr;
    // The address is tested first because the comparison reads through the reference, which a COM
    // caller can pass as null.
    if (is_null_address(&guid) || guid != kDisplayAttributeGuid)
        return E_INVALIDARG;
    return guard([&] {
        *out = make_com<DisplayAttributeInfo>().detach();
        return S_OK;
    });
}

}  // namespace vantoli::tsf
