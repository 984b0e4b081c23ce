// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host_object.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantoli::tsf::host {

class Document;
class HostContext;

struct Span {
    LONG start = 0;
    LONG end = 0;
    bool operator==(const Span&) const = default;
};

// Where a range handed to the service came from, so that the input scope
// property can tell the caret from the start of the document.
enum class RangeOrigin { Plain, Caret, Start };

// A range of the in-memory document. Its anchors follow edits of the document:
// the start anchor keeps to the text before an edit, the end anchor to the text after.
class HostRange final : public HostObject<ITfRange> {
  public:
    HostRange(Document& document, Span span, RangeOrigin origin = RangeOrigin::Plain);
    ~HostRange() override;

    Span span() const { return span_; }
    void set_span(Span span) { span_ = span; }
    RangeOrigin origin() const { return origin_; }

    STDMETHODIMP GetText(TfEditCookie ec, DWORD flags, WCHAR* text, ULONG max,
                         ULONG* length) override;
    STDMETHODIMP SetText(TfEditCookie ec, DWORD flags, const WCHAR* text, LONG length) override;
    STDMETHODIMP GetFormattedText(TfEditCookie, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP GetEmbedded(TfEditCookie, REFGUID, REFIID, IUnknown**) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP InsertEmbedded(TfEditCookie, DWORD, IDataObject*) override { return E_NOTIMPL; }
    STDMETHODIMP ShiftStart(TfEditCookie ec, LONG count, LONG* shifted,
                            const TF_HALTCOND* halt) override;
    STDMETHODIMP ShiftEnd(TfEditCookie, LONG, LONG*, const TF_HALTCOND*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP ShiftStartToRange(TfEditCookie, ITfRange*, TfAnchor) override { return E_NOTIMPL; }
    STDMETHODIMP ShiftEndToRange(TfEditCookie, ITfRange*, TfAnchor) override { return E_NOTIMPL; }
    STDMETHODIMP ShiftStartRegion(TfEditCookie, TfShiftDir, BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP ShiftEndRegion(TfEditCookie, TfShiftDir, BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP IsEmpty(TfEditCookie ec, BOOL* empty) override;
    STDMETHODIMP Collapse(TfEditCookie ec, TfAnchor anchor) override;
    STDMETHODIMP IsEqualStart(TfEditCookie ec, ITfRange* with, TfAnchor anchor,
                              BOOL* equal) override;
    STDMETHODIMP IsEqualEnd(TfEditCookie ec, ITfRange* with, TfAnchor anchor, BOOL* equal) override;
    STDMETHODIMP CompareStart(TfEditCookie, ITfRange*, TfAnchor, LONG*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP CompareEnd(TfEditCookie, ITfRange*, TfAnchor, LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP AdjustForInsert(TfEditCookie, ULONG, BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetGravity(TfGravity*, TfGravity*) override { return E_NOTIMPL; }
    STDMETHODIMP SetGravity(TfEditCookie, TfGravity, TfGravity) override { return E_NOTIMPL; }
    STDMETHODIMP Clone(ITfRange** out) override;
    STDMETHODIMP GetContext(ITfContext** out) override;

  protected:
    bool refuse_query(REFIID riid) override;

  private:
    HRESULT compare(TfEditCookie ec, LONG mine, ITfRange* with, TfAnchor anchor, BOOL* equal);

    Document& document_;
    ComPtr<ITfContext> owner_;  // keeps the document alive
    Span span_;
    RangeOrigin origin_;
};

// The text of one document context with its caret, its compositions and the
// display attribute of every character, in UTF-16 as documents keep it.
class Document {
  public:
    explicit Document(HostContext& context) : context_(context) {}

    HostContext& context() { return context_; }

    const std::wstring& text() const { return text_; }
    // Replaces [start, end) and moves every anchor, the caret and the attributes along.
    void replace(Span span, std::wstring_view with);

    Span selection() const { return selection_; }
    void set_selection(Span span) { selection_ = span; }
    bool has_selection() const { return has_selection_; }
    void set_has_selection(bool has) { has_selection_ = has; }

    std::optional<LONG> attribute_at(std::size_t index) const { return attributes_.at(index); }
    void set_attribute(Span span, std::optional<LONG> value);

    // The cookie of the edit session in progress, if any.
    bool cookie_valid(TfEditCookie ec) const { return in_edit_ && ec == cookie_; }
    TfEditCookie begin_edit();
    void end_edit() { in_edit_ = false; }
    bool in_edit() const { return in_edit_; }

    void add_range(HostRange* range) { ranges_.push_back(range); }
    void remove_range(HostRange* range);
    HostRange* find_range(ITfRange* range) const;

  private:
    HostContext& context_;
    std::wstring text_;
    Span selection_;
    bool has_selection_ = true;
    std::vector<std::optional<LONG>> attributes_;
    std::vector<HostRange*> ranges_;
    TfEditCookie cookie_ = 0;
    bool in_edit_ = false;
};

}  // namespace vantoli::tsf::host
