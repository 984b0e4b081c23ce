// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compartments.h"
#include "document.h"

#include <optional>
#include <vector>

namespace vantoli::tsf::host {

// What one input scope source reports at one place.
struct ScopeSetting {
    enum class Kind { NoObject, List, Error };
    Kind kind = Kind::NoObject;
    std::vector<InputScope> scopes;

    static ScopeSetting list(std::vector<InputScope> s) { return {Kind::List, std::move(s)}; }
    static ScopeSetting error() { return {Kind::Error, {}}; }
};

// How the context's view reports the screen rectangle of a range.
enum class ViewMode { Rect, EmptyRect, Fail };

struct ContextSettings {
    // Synchronous edit sessions are refused with TF_E_SYNCHRONOUS; other
    // sessions wait until the service's call has returned.
    bool refuse_sync = false;
    // StartComposition succeeds but gives no composition, as a document that
    // rejects compositions does.
    bool refuse_composition = false;
    ScopeSetting app_caret, tip_caret, app_start, tip_start;
    ViewMode view = ViewMode::Rect;
    POINT origin{100, 100};  // screen position of the first character
    LONG char_width = 10;
    LONG line_height = 20;
    HWND window = nullptr;
};

class HostComposition final : public HostObject<ITfComposition> {
  public:
    HostComposition(Document& document, Span span, ComPtr<ITfCompositionSink> sink);

    Span span() const { return range_->span(); }
    bool active() const { return active_; }
    // The document ends the composition by itself and tells its owner.
    void terminate(TfEditCookie ec);

    STDMETHODIMP GetRange(ITfRange** out) override;
    STDMETHODIMP ShiftStart(TfEditCookie, ITfRange*) override { return E_NOTIMPL; }
    STDMETHODIMP ShiftEnd(TfEditCookie, ITfRange*) override { return E_NOTIMPL; }
    STDMETHODIMP EndComposition(TfEditCookie ec) override;

  private:
    Document& document_;
    ComPtr<HostRange> range_;
    ComPtr<ITfCompositionSink> sink_;
    bool active_ = true;
};

// One document context: the in-memory document, its compositions, properties,
// view and compartments, and the edit sessions waiting for the document to
// allow them.
class HostContext final : public HostObject<ITfContext, ITfInsertAtSelection, ITfContextComposition,
                                            ITfCompartmentMgr> {
  public:
    explicit HostContext(TfClientId client) : document_(*this), client_(client) {}

    Document& document() { return document_; }
    ContextSettings settings;

    std::size_t waiting_edits() const { return waiting_.size(); }
    // Runs the sessions that waited, as the framework does once the document allows.
    void run_waiting_edits();
    // The document ends its open composition by itself.
    void terminate_composition();
    std::optional<Span> open_composition() const;
    int compositions_started() const { return static_cast<int>(compositions_.size()); }
    // The context's own compartments (keyboard disabled, empty context).
    HostCompartment& compartment(REFGUID guid) { return compartments_.get(guid); }
    // Releases the compositions, waiting sessions and compartments (the host is done).
    void shutdown();

    // ITfContext
    STDMETHODIMP RequestEditSession(TfClientId tid, ITfEditSession* session, DWORD flags,
                                    HRESULT* result) override;
    STDMETHODIMP InWriteSession(TfClientId, BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetSelection(TfEditCookie ec, ULONG index, ULONG count, TF_SELECTION* selection,
                              ULONG* fetched) override;
    STDMETHODIMP SetSelection(TfEditCookie ec, ULONG count, const TF_SELECTION* selection) override;
    STDMETHODIMP GetStart(TfEditCookie ec, ITfRange** out) override;
    STDMETHODIMP GetEnd(TfEditCookie ec, ITfRange** out) override;
    STDMETHODIMP GetActiveView(ITfContextView** out) override;
    STDMETHODIMP EnumViews(IEnumTfContextViews**) override { return E_NOTIMPL; }
    STDMETHODIMP GetStatus(TF_STATUS*) override { return E_NOTIMPL; }
    STDMETHODIMP GetProperty(REFGUID guid, ITfProperty** out) override;
    STDMETHODIMP GetAppProperty(REFGUID guid, ITfReadOnlyProperty** out) override;
    STDMETHODIMP TrackProperties(const GUID**, ULONG, const GUID**, ULONG,
                                 ITfReadOnlyProperty**) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP EnumProperties(IEnumTfProperties**) override { return E_NOTIMPL; }
    STDMETHODIMP GetDocumentMgr(ITfDocumentMgr**) override { return E_NOTIMPL; }
    STDMETHODIMP CreateRangeBackup(TfEditCookie, ITfRange*, ITfRangeBackup**) override {
        return E_NOTIMPL;
    }

    // ITfInsertAtSelection
    STDMETHODIMP InsertTextAtSelection(TfEditCookie ec, DWORD flags, const WCHAR* text, LONG length,
                                       ITfRange** out) override;
    STDMETHODIMP InsertEmbeddedAtSelection(TfEditCookie, DWORD, IDataObject*, ITfRange**) override {
        return E_NOTIMPL;
    }

    // ITfContextComposition
    STDMETHODIMP StartComposition(TfEditCookie ec, ITfRange* range, ITfCompositionSink* sink,
                                  ITfComposition** out) override;
    STDMETHODIMP EnumCompositions(IEnumITfCompositionView**) override { return E_NOTIMPL; }
    STDMETHODIMP FindComposition(TfEditCookie, ITfRange*, IEnumITfCompositionView**) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP TakeOwnership(TfEditCookie, ITfCompositionView*, ITfCompositionSink*,
                               ITfComposition**) override {
        return E_NOTIMPL;
    }

    // ITfCompartmentMgr
    STDMETHODIMP GetCompartment(REFGUID guid, ITfCompartment** out) override {
        return compartments_.hand_out(guid, out);
    }
    STDMETHODIMP ClearCompartment(TfClientId, REFGUID) override { return E_NOTIMPL; }
    STDMETHODIMP EnumCompartments(IEnumGUID**) override { return E_NOTIMPL; }

  protected:
    bool refuse_query(REFIID riid) override;

  private:
    HRESULT run_edit(ITfEditSession* session);

    Document document_;
    TfClientId client_;
    std::vector<ComPtr<ITfEditSession>> waiting_;
    std::vector<ComPtr<HostComposition>> compositions_;
    Compartments compartments_;
};

}  // namespace vantoli::tsf::host
