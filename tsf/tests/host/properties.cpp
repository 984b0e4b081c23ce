// SPDX-License-Identifier: GPL-3.0-or-later
#include "properties.h"

#include "calls.h"

#include <algorithm>

namespace vantoli::tsf::host {

// Answers a text service's calls about a test context: display attributes, input scopes and where
// text is on the screen. The two properties and the view hold a HostContext and work on its
// Document and settings. Their calls that take an edit cookie check the fault switch first, then
// the cookie, then the range and pointers, so a bad cookie gives TF_E_NOLOCK even when the range
// is bad too. AttributeProperty changes the document, while ScopeProperty and HostContextView
// report what the test chose in ContextSettings.
AttributeProperty::AttributeProperty(HostContext& context)
    : context_(ComPtr<HostContext>::copy(&context)) {}

void* AttributeProperty::find_more(REFIID riid) {
    // QueryInterface matches only the exact id of ITfProperty, so its base interface has to be
    // answered here. The casts give the pointer the type that the caller will read it as;
    // QueryInterface adds the reference.
    if (riid == __uuidof(ITfReadOnlyProperty))
        return static_cast<ITfReadOnlyProperty*>(static_cast<ITfProperty*>(this));
    return nullptr;
}

STDMETHODIMP AttributeProperty::SetValue(TfEditCookie ec, ITfRange* range, const VARIANT* value) {
    if (calls().fails("ITfProperty::SetValue(attribute)"))
        return E_FAIL;
    Document& document = context_->document();
    if (!document.cookie_valid(ec))
        return TF_E_NOLOCK;
    const HostRange* at = document.find_range(range);
    // The range must be one that this document can find, and the attribute atom must come as a
    // VT_I4.
    if (at == nullptr || value == nullptr || value->vt != VT_I4)
        return E_INVALIDARG;
    document.set_attribute(at->span(), value->lVal);
    return S_OK;
}

STDMETHODIMP AttributeProperty::Clear(TfEditCookie ec, ITfRange* range) {
    if (calls().fails("ITfProperty::Clear(attribute)"))
        return E_FAIL;
    Document& document = context_->document();
    if (!document.cookie_valid(ec))
        return TF_E_NOLOCK;
    // A null range means the whole text: with 5 characters the span is {0, 5}.
    if (range == nullptr) {
        document.set_attribute({0, static_cast<LONG>(document.text().size())}, std::nullopt);
        return S_OK;
    }
    const HostRange* at = document.find_range(range);
    if (at == nullptr)
        return E_INVALIDARG;
    document.set_attribute(at->span(), std::nullopt);
    return S_OK;
}

ScopeProperty::ScopeProperty(HostContext& context, bool application)
    : context_(ComPtr<HostContext>::copy(&context)), application_(application) {}

void* ScopeProperty::find_more(REFIID riid) {
    if (riid == __uuidof(ITfReadOnlyProperty))
        return static_cast<ITfReadOnlyProperty*>(static_cast<ITfProperty*>(this));
    return nullptr;
}

// QueryInterface asks this before it matches any interface, so a test can withhold
// ITfReadOnlyProperty although find_more would supply it.
bool ScopeProperty::refuse_query(REFIID riid) {
    return riid == __uuidof(ITfReadOnlyProperty) &&
           calls().fails("ITfProperty::QueryInterface(ITfReadOnlyProperty)");
}

STDMETHODIMP ScopeProperty::GetValue(TfEditCookie ec, ITfRange* range, VARIANT* value) {
    // The two names let a test fail the application's property and leave the framework's working,
    // or the reverse.
    if (calls().fails(application_ ? "ITfReadOnlyProperty::GetValue(app)"
                                   : "ITfReadOnlyProperty::GetValue(tip)"))
        return E_FAIL;
    Document& document = context_->document();
    if (!document.cookie_valid(ec))
        return TF_E_NOLOCK;
    const HostRange* at = document.find_range(range);
    if (at == nullptr || value == nullptr)
        return E_INVALIDARG;
    const ContextSettings& s = context_->settings;
    // The setting depends on how the range was made, not on where it now lies: only a range with
    // the Start origin gets the start setting.
    const bool caret = at->origin() != RangeOrigin::Start;
    const ScopeSetting& setting =
        application_ ? (caret ? s.app_caret : s.app_start) : (caret ? s.tip_caret : s.tip_start);
    // This leaves the value as VT_EMPTY, so NoObject is a success that carries nothing.
    VariantInit(value);
    switch (setting.kind) {
        case ScopeSetting::Kind::NoObject:
            return S_OK;
        case ScopeSetting::Kind::Error:
            return E_FAIL;
        case ScopeSetting::Kind::List:
            value->vt = VT_UNKNOWN;
            // The new object starts with one reference, which detach hands over to the VARIANT.
            // The caller drops it by clearing the value.
            value->punkVal = make_host<HostInputScope>(setting.scopes).detach();
            return S_OK;
    }
    return S_OK;
}

STDMETHODIMP HostInputScope::GetInputScopes(InputScope** scopes, UINT* count) {
    if (calls().fails("ITfInputScope::GetInputScopes"))
        return E_FAIL;
    if (scopes == nullptr || count == nullptr)
        return E_INVALIDARG;
    *count = static_cast<UINT>(scopes_.size());
    *scopes = nullptr;
    // The array comes from CoTaskMemAlloc because the caller frees it with CoTaskMemFree. An empty
    // list gives S_OK with a count of 0 and a null array.
    if (!scopes_.empty()) {
        *scopes = static_cast<InputScope*>(CoTaskMemAlloc(sizeof(InputScope) * scopes_.size()));
        std::copy(scopes_.begin(), scopes_.end(), *scopes);
    }
    return S_OK;
}

HostContextView::HostContextView(HostContext& context)
    : context_(ComPtr<HostContext>::copy(&context)) {}

STDMETHODIMP HostContextView::GetTextExt(TfEditCookie ec, ITfRange* range, RECT* rect,
                                         BOOL* clipped) {
    if (calls().fails("ITfContextView::GetTextExt"))
        return E_FAIL;
    Document& document = context_->document();
    if (!document.cookie_valid(ec))
        return TF_E_NOLOCK;
    const HostRange* at = document.find_range(range);
    if (at == nullptr || rect == nullptr || clipped == nullptr)
        return E_INVALIDARG;
    const ContextSettings& s = context_->settings;
    *clipped = FALSE;
    const Span span = at->span();
    // Text is one row of equally wide characters: with origin.x 100, char_width 10 and a span
    // starting at 3, left is 130.
    const LONG left = s.origin.x + s.char_width * span.start;
    switch (s.view) {
        case ViewMode::Fail:
            return E_FAIL;
        // Success with a rectangle of no width and no height, placed at the start of the span.
        case ViewMode::EmptyRect:
            *rect = {left, s.origin.y, left, s.origin.y};
            return S_OK;
        // An empty span still gets the width of one character: with the same numbers, {3, 3} runs
        // from 130 to 140.
        case ViewMode::Rect:
            *rect = {left, s.origin.y,
                     s.origin.x + s.char_width * std::max(span.end, span.start + 1),
                     s.origin.y + s.line_height};
            return S_OK;
    }
    return S_OK;
}

STDMETHODIMP HostContextView::GetScreenExt(RECT* rect) {
    if (rect == nullptr)
        return E_INVALIDARG;
    *rect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return S_OK;
}

STDMETHODIMP HostContextView::GetWnd(HWND* window) {
    if (window == nullptr)
        return E_INVALIDARG;
    *window = context_->settings.window;
    return S_OK;
}

}  // namespace vantoli::tsf::host
