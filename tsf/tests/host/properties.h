// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "context.h"

namespace vantoli::tsf::host {

// The attribute property (GUID_PROP_ATTRIBUTE): a display attribute atom per character.
class AttributeProperty final : public HostObject<ITfProperty> {
  public:
    explicit AttributeProperty(HostContext& context);

    STDMETHODIMP GetType(GUID*) override { return E_NOTIMPL; }
    STDMETHODIMP EnumRanges(TfEditCookie, IEnumTfRanges**, ITfRange*) override { return E_NOTIMPL; }
    // Attributes can be written but not read through this interface; TestHost::attribute_runs
    // reads them from the document.
    STDMETHODIMP GetValue(TfEditCookie, ITfRange*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetContext(ITfContext**) override { return E_NOTIMPL; }
    STDMETHODIMP FindRange(TfEditCookie, ITfRange*, ITfRange**, TfAnchor) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP SetValueStore(TfEditCookie, ITfRange*, ITfPropertyStore*) override {
        return E_NOTIMPL;
    }
    // Passes a VT_I4 value to the document for the span of the range. The cookie must be valid at
    // the time of the call.
    STDMETHODIMP SetValue(TfEditCookie ec, ITfRange* range, const VARIANT* value) override;
    // Removes the attribute from the span of the range, or from the whole text when the range is
    // null.
    STDMETHODIMP Clear(TfEditCookie ec, ITfRange* range) override;

  protected:
    // Lets QueryInterface answer for ITfReadOnlyProperty as well.
    void* find_more(REFIID riid) override;

  private:
    ComPtr<HostContext> context_;
};

// The input scope property, as the application or the framework reports it.
class ScopeProperty final : public HostObject<ITfProperty> {
  public:
    // `application` selects both the pair of settings that GetValue reports from and the fault
    // name it answers to.
    ScopeProperty(HostContext& context, bool application);

    STDMETHODIMP GetType(GUID*) override { return E_NOTIMPL; }
    STDMETHODIMP EnumRanges(TfEditCookie, IEnumTfRanges**, ITfRange*) override { return E_NOTIMPL; }
    // Gives a HostInputScope, an empty value or an error, as the context's settings say for the
    // origin of the range.
    STDMETHODIMP GetValue(TfEditCookie ec, ITfRange* range, VARIANT* value) override;
    STDMETHODIMP GetContext(ITfContext**) override { return E_NOTIMPL; }
    STDMETHODIMP FindRange(TfEditCookie, ITfRange*, ITfRange**, TfAnchor) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP SetValueStore(TfEditCookie, ITfRange*, ITfPropertyStore*) override {
        return E_NOTIMPL;
    }
    // Scopes cannot be set through the property; a test sets them in the context's settings.
    STDMETHODIMP SetValue(TfEditCookie, ITfRange*, const VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP Clear(TfEditCookie, ITfRange*) override { return E_NOTIMPL; }

  protected:
    void* find_more(REFIID riid) override;
    // Makes the query for ITfReadOnlyProperty fail when the fault switch asks for it.
    bool refuse_query(REFIID riid) override;

  private:
    ComPtr<HostContext> context_;
    // True for the property as the application reports it, false for the framework's.
    bool application_;
};

// The object that ScopeProperty::GetValue puts in its VARIANT. Its list is fixed at construction,
// and GetInputScopes gives out a freshly allocated copy for the caller to free.
class HostInputScope final : public HostObject<ITfInputScope> {
  public:
    explicit HostInputScope(std::vector<InputScope> scopes) : scopes_(std::move(scopes)) {}

    STDMETHODIMP GetInputScopes(InputScope** scopes, UINT* count) override;
    STDMETHODIMP GetPhrase(BSTR**, UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetRegularExpression(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetSRGS(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetXML(BSTR*) override { return E_NOTIMPL; }

  private:
    std::vector<InputScope> scopes_;
};

// The context's view: where text is on the screen.
class HostContextView final : public HostObject<ITfContextView> {
  public:
    explicit HostContextView(HostContext& context);

    STDMETHODIMP GetRangeFromPoint(TfEditCookie, const POINT*, DWORD, ITfRange**) override {
        return E_NOTIMPL;
    }
    // Computes the rectangle from the span, the origin and a fixed character size; no text is
    // measured. The view mode in the settings can turn the answer into an error or an empty
    // rectangle, and `clipped` is FALSE whenever the arguments are valid.
    STDMETHODIMP GetTextExt(TfEditCookie ec, ITfRange* range, RECT* rect, BOOL* clipped) override;
    STDMETHODIMP GetScreenExt(RECT* rect) override;
    // Gives the window from the settings, with S_OK even if none is set there.
    STDMETHODIMP GetWnd(HWND* window) override;

  private:
    ComPtr<HostContext> context_;
};

}  // namespace vantoli::tsf::host
