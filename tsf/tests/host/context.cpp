// SPDX-License-Identifier: GPL-3.0-or-later
#include "context.h"

#include "calls.h"
#include "properties.h"

#include <algorithm>

namespace vantoli::tsf::host {
namespace {

// A synchronous request made while another session of the document runs.
constexpr HRESULT kLocked = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x0500);

}  // namespace

// The composition makes a range of its own over `span`. That range is registered with the
// document, so the bounds follow later edits.
HostComposition::HostComposition(Document& document, Span span, ComPtr<ITfCompositionSink> sink)
    : document_(document), range_(make_host<HostRange>(document, span)), sink_(std::move(sink)) {}

void HostComposition::terminate(TfEditCookie ec) {
    // The sink is taken out and the composition marked as ended before the callback, so code
    // re-entering from it sees a finished composition. The local pointer keeps the sink alive
    // during the call.
    const ComPtr<ITfCompositionSink> sink = std::exchange(sink_, nullptr);
    active_ = false;
    if (sink)
        sink->OnCompositionTerminated(ec, this);
}

STDMETHODIMP HostComposition::GetRange(ITfRange** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = nullptr;
    // Each caller gets a new range, so shifting or collapsing it does not move the bounds of the
    // composition.
    if (calls().fails("ITfComposition::GetRange"))
        return E_FAIL;
    *out = make_host<HostRange>(document_, range_->span()).detach();
    return S_OK;
}

STDMETHODIMP HostComposition::EndComposition(TfEditCookie ec) {
    if (calls().fails("ITfComposition::EndComposition"))
        return E_FAIL;
    // Ending needs the cookie of the running session. The text stays in the document and the sink
    // is released without a callback, since here the owner ends the composition itself.
    if (!document_.cookie_valid(ec))
        return TF_E_NOLOCK;
    active_ = false;
    sink_.reset();
    return S_OK;
}

// The three interfaces have separate names in the log, so a test can fail one query alone. Queries
// for other interfaces are neither recorded nor refused.
bool HostContext::refuse_query(REFIID riid) {
    if (riid == __uuidof(ITfInsertAtSelection))
        return calls().fails("ITfContext::QueryInterface(ITfInsertAtSelection)");
    if (riid == __uuidof(ITfContextComposition))
        return calls().fails("ITfContext::QueryInterface(ITfContextComposition)");
    if (riid == __uuidof(ITfCompartmentMgr))
        return calls().fails("ITfContext::QueryInterface(ITfCompartmentMgr)");
    return false;
}

HRESULT HostContext::run_edit(ITfEditSession* session) {
    // The cookie works only between begin_edit and end_edit. A session that keeps it and uses it
    // later gets TF_E_NOLOCK.
    const TfEditCookie ec = document_.begin_edit();
    const HRESULT hr = session->DoEditSession(ec);
    document_.end_edit();
    return hr;
}

void HostContext::run_waiting_edits() {
    // Does nothing when called from inside a session. The entry is removed before it runs because
    // the session may queue another one; that one goes to the back and is run by this same loop.
    while (!waiting_.empty() && !document_.in_edit()) {
        const ComPtr<ITfEditSession> session = waiting_.front();
        waiting_.erase(waiting_.begin());
        run_edit(session.get());
    }
}

void HostContext::terminate_composition() {
    for (const auto& composition : compositions_) {
        if (composition->active()) {
            // The callback gets a valid cookie, so the sink can still edit the text. It may also
            // start a composition and grow the vector, which is why the loop is left right after
            // and its iterator is not used again.
            const TfEditCookie ec = document_.begin_edit();
            composition->terminate(ec);
            document_.end_edit();
            return;
        }
    }
}

std::optional<Span> HostContext::open_composition() const {
    for (const auto& composition : compositions_) {
        if (composition->active())
            return composition->span();
    }
    return std::nullopt;
}

void HostContext::shutdown() {
    waiting_.clear();
    // Each composition holds a range that holds this context, a cycle that must be broken here.
    // The vector is moved to a local because releasing the last range may destroy the context, and
    // the member vector with it. For that reason the other members are cleared before the local
    // goes out of scope.
    const auto compositions = std::move(compositions_);
    compositions_.clear();
    compartments_.clear();
}

STDMETHODIMP HostContext::RequestEditSession(TfClientId tid, ITfEditSession* session, DWORD flags,
                                             HRESULT* result) {
    if (calls().fails("ITfContext::RequestEditSession"))
        return E_FAIL;
    // Only the client given to the constructor may request sessions.
    if (session == nullptr || result == nullptr || tid != client_)
        return E_INVALIDARG;
    // There are two results: the return value says whether the request was accepted, `*result`
    // what became of the session. A refused synchronous request still returns S_OK, with the error
    // in `*result`.
    if (flags & TF_ES_SYNC) {
        if (document_.in_edit())
            *result = kLocked;
        else if (settings.refuse_sync)
            *result = TF_E_SYNCHRONOUS;
        else
            *result = run_edit(session);
        return S_OK;
    }
    // Requests without TF_ES_SYNC also run at once if the document is free. Otherwise they wait,
    // with a reference held, until run_waiting_edits.
    if (document_.in_edit() || settings.refuse_sync) {
        waiting_.push_back(ComPtr<ITfEditSession>::copy(session));
        *result = TF_S_ASYNC;
        return S_OK;
    }
    *result = run_edit(session);
    return S_OK;
}

STDMETHODIMP HostContext::GetSelection(TfEditCookie ec, ULONG index, ULONG count,
                                       TF_SELECTION* selection, ULONG* fetched) {
    if (calls().fails("ITfContext::GetSelection"))
        return E_FAIL;
    if (!document_.cookie_valid(ec))
        return TF_E_NOLOCK;
    // The document has a single selection, so only index 0 and the default selection are accepted.
    if (selection == nullptr || fetched == nullptr ||
        (index != 0 && index != static_cast<ULONG>(TF_DEFAULT_SELECTION)))
        return E_INVALIDARG;
    *fetched = 0;
    // Having no selection is a success with `*fetched` at 0, and `selection` is left unwritten.
    // Callers must look at the count before using the range.
    if (!document_.has_selection() || count == 0)
        return S_OK;
    // The Caret origin marks this range for the input scope property. detach() passes the
    // reference to the caller, who must release it.
    selection[0].range =
        make_host<HostRange>(document_, document_.selection(), RangeOrigin::Caret).detach();
    selection[0].style.ase = TF_AE_END;
    selection[0].style.fInterimChar = FALSE;
    *fetched = 1;
    return S_OK;
}

STDMETHODIMP HostContext::SetSelection(TfEditCookie ec, ULONG count,
                                       const TF_SELECTION* selection) {
    if (calls().fails("ITfContext::SetSelection"))
        return E_FAIL;
    if (!document_.cookie_valid(ec))
        return TF_E_NOLOCK;
    if (count < 1 || selection == nullptr)
        return E_INVALIDARG;
    // Only the first entry is used. Its range must be a live range of this document; null or a
    // range of another document is refused.
    const HostRange* range = document_.find_range(selection[0].range);
    if (range == nullptr)
        return E_INVALIDARG;
    // The span is copied, so moving the range afterwards leaves the selection where it is.
    document_.set_selection(range->span());
    document_.set_has_selection(true);
    return S_OK;
}

STDMETHODIMP HostContext::GetStart(TfEditCookie ec, ITfRange** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = nullptr;
    if (calls().fails("ITfContext::GetStart"))
        return E_FAIL;
    // Same position as any range at {0, 0}, but the Start origin lets the input scope property
    // recognise it.
    if (!document_.cookie_valid(ec))
        return TF_E_NOLOCK;
    *out = make_host<HostRange>(document_, Span{0, 0}, RangeOrigin::Start).detach();
    return S_OK;
}

STDMETHODIMP HostContext::GetEnd(TfEditCookie ec, ITfRange** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = nullptr;
    if (calls().fails("ITfContext::GetEnd"))
        return E_FAIL;
    if (!document_.cookie_valid(ec))
        return TF_E_NOLOCK;
    // An empty range behind the last character: for the text "abc" it is {3, 3}.
    const auto end = static_cast<LONG>(document_.text().size());
    *out = make_host<HostRange>(document_, Span{end, end}).detach();
    return S_OK;
}

STDMETHODIMP HostContext::GetActiveView(ITfContextView** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = nullptr;
    if (calls().fails("ITfContext::GetActiveView"))
        return E_FAIL;
    *out = make_host<HostContextView>(*this).detach();
    return S_OK;
}

STDMETHODIMP HostContext::GetProperty(REFGUID guid, ITfProperty** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = nullptr;
    // The two properties are recorded under different names, so that a test can fail one and let
    // the other through. Any other GUID is refused without a log entry.
    if (guid == GUID_PROP_ATTRIBUTE) {
        if (calls().fails("ITfContext::GetProperty(attribute)"))
            return E_FAIL;
        *out = make_host<AttributeProperty>(*this).detach();
        return S_OK;
    }
    if (guid == GUID_PROP_INPUTSCOPE) {
        if (calls().fails("ITfContext::GetProperty(input scope)"))
            return E_FAIL;
        *out = make_host<ScopeProperty>(*this, false).detach();
        return S_OK;
    }
    return E_INVALIDARG;
}

STDMETHODIMP HostContext::GetAppProperty(REFGUID guid, ITfReadOnlyProperty** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = nullptr;
    if (calls().fails("ITfContext::GetAppProperty"))
        return E_FAIL;
    // Checked after the call was recorded, so a request for another property counts in the log
    // too.
    if (guid != GUID_PROP_INPUTSCOPE)
        return E_INVALIDARG;
    *out = make_host<ScopeProperty>(*this, true).detach();
    return S_OK;
}

STDMETHODIMP HostContext::InsertTextAtSelection(TfEditCookie ec, DWORD flags, const WCHAR* text,
                                                LONG length, ITfRange** out) {
    if (out != nullptr)
        *out = nullptr;
    if (calls().fails("ITfInsertAtSelection::InsertTextAtSelection"))
        return E_FAIL;
    if (!document_.cookie_valid(ec))
        return TF_E_NOLOCK;
    // Without `out` the caller has to pass TF_IAS_NOQUERY. A null text is accepted only with
    // length 0.
    if (length < 0 || (length > 0 && text == nullptr) ||
        (out == nullptr && !(flags & TF_IAS_NOQUERY)))
        return E_INVALIDARG;
    const Span at = document_.selection();
    Span result = at;
    // With TF_IAS_QUERYONLY neither text nor selection changes, and the range returned covers the
    // current selection. Otherwise, "xyz" over {1, 3} of "abcd" gives "axyzd", a result of {1, 4}
    // and the caret at {4, 4}.
    if (!(flags & TF_IAS_QUERYONLY)) {
        document_.replace(at, std::wstring_view(text, static_cast<std::size_t>(length)));
        result = {at.start, at.start + length};
        document_.set_selection({result.end, result.end});
    }
    if (out != nullptr)
        *out = make_host<HostRange>(document_, result).detach();
    return S_OK;
}

STDMETHODIMP HostContext::StartComposition(TfEditCookie ec, ITfRange* range,
                                           ITfCompositionSink* sink, ITfComposition** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = nullptr;
    if (calls().fails("ITfContextComposition::StartComposition"))
        return E_FAIL;
    if (!document_.cookie_valid(ec))
        return TF_E_NOLOCK;
    const HostRange* at = document_.find_range(range);
    if (at == nullptr)
        return E_INVALIDARG;
    // The caller sees S_OK with `*out` null, so it must test the pointer as well as the result.
    if (settings.refuse_composition)
        return S_OK;
    auto composition =
        make_host<HostComposition>(document_, at->span(), ComPtr<ITfCompositionSink>::copy(sink));
    // Ended compositions stay in the list until shutdown, which is what lets
    // compositions_started() count them all.
    compositions_.push_back(composition);
    *out = composition.detach();
    return S_OK;
}

}  // namespace vantoli::tsf::host
