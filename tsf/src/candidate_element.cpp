// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate-list UI element: the list's entries and selection as the
// framework hands them to a program, and the program's select, finalize and
// abort.

#include "candidate_element.h"

#include "win/utf16.h"

#include <utility>

namespace vantoli::tsf {
namespace {

// {3A60B096-9A3C-4D13-9E28-ADBEC02F3ABB}
constexpr GUID kElementGuid = {
    0x3a60b096, 0x9a3c, 0x4d13, {0x9e, 0x28, 0xad, 0xbe, 0xc0, 0x2f, 0x3a, 0xbb}};
constexpr wchar_t kDescription[] = L"Vantoli suggestions";

// The length is passed explicitly, so an empty text still gives a valid, empty BSTR; null means
// that memory ran out. The caller of the interface method owns the string and frees it.
HRESULT new_bstr(const std::wstring& text, BSTR* out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

void* CandidateElement::find_more(REFIID riid) {
    if (riid == IID_ITfUIElement)
        return static_cast<ITfUIElement*>(this);
    if (riid == __uuidof(ITfCandidateListUIElement))
        return static_cast<ITfCandidateListUIElement*>(this);
    return nullptr;
}

// Takes over the engine's current list, tells the framework what changed, and returns whether the
// service must draw its own window. The first call for a list begins the UI element and later
// calls update it, until end() closes it.
bool CandidateElement::present(ITfContext* context, const CompositionEngine& engine) {
    std::vector<std::wstring> entries;
    for (const Candidate& candidate : engine.candidates())
        entries.push_back(win::to_utf16(candidate.text));
    ComPtr<ITfDocumentMgr> document;
    if (context == nullptr || FAILED(context->GetDocumentMgr(document.put())))
        document.reset();

    // The flags come from comparing the new state with the stored one, so this must precede the
    // assignments below. Going from three entries to five sets the string and count flags; moving
    // the selection from row 0 to row 1 sets the selection flag alone.
    DWORD updated = 0;
    if (entries != entries_)
        updated |= TF_CLUIE_STRING;
    if (entries.size() != entries_.size())
        updated |= TF_CLUIE_COUNT;
    if (engine.selected() != selected_)
        updated |= TF_CLUIE_SELECTION;
    if (document.get() != document_.get())
        updated |= TF_CLUIE_DOCUMENTMGR;
    // Stored before the manager is called, because a program may read the entries back from within
    // BeginUIElement or UpdateUIElement.
    entries_ = std::move(entries);
    selected_ = engine.selected();
    document_ = std::move(document);

    // Without a manager no program can take the list over, so the service draws it.
    if (!manager_)
        return true;
    if (begun_) {
        updated_ = updated;
        if (updated != 0)
            manager_->UpdateUIElement(id_);
        // Read after the update, so a Show() call made during it already counts.
        return service_draws_;
    }
    // A list just begun is new to the program in all respects, so every part is flagged whatever
    // the comparison found.
    updated_ = TF_CLUIE_DOCUMENTMGR | TF_CLUIE_COUNT | TF_CLUIE_SELECTION | TF_CLUIE_STRING |
               TF_CLUIE_PAGEINDEX | TF_CLUIE_CURRENTPAGE;
    BOOL show = TRUE;
    DWORD id = TF_INVALID_UIELEMENTID;
    // Whatever the manager says, a failure leaves the list to the service's window.
    if (FAILED(manager_->BeginUIElement(this, &show, &id))) {
        service_draws_ = true;
        return true;
    }
    // Set only once the manager has accepted the element, so end() does not close one that never
    // began, and a failed begin is tried again at the next change.
    begun_ = true;
    id_ = id;
    service_draws_ = show != FALSE;
    return service_draws_;
}

// Clears the stored list even when nothing was begun. `begun_` and `id_` are reset before
// EndUIElement runs, so a call back into end() from there stops early, and `service_draws_`
// returns to its default for the next list.
void CandidateElement::end() {
    entries_.clear();
    selected_ = 0;
    document_.reset();
    if (!std::exchange(begun_, false))
        return;
    service_draws_ = true;
    if (manager_)
        manager_->EndUIElement(std::exchange(id_, TF_INVALID_UIELEMENTID));
}

// The element is ended first, since that needs the manager. A program may still hold a reference
// afterwards: its select, finalize and abort calls then give E_FAIL, as there are no actions left.
void CandidateElement::detach() {
    end();
    manager_.reset();
    actions_ = nullptr;
}

STDMETHODIMP CandidateElement::GetDescription(BSTR* description) {
    return guard([&] { return new_bstr(kDescription, description); });
}

STDMETHODIMP CandidateElement::GetGUID(GUID* guid) {
    if (guid == nullptr)
        return E_INVALIDARG;
    *guid = kElementGuid;
    return S_OK;
}

// A program that takes the list over, or gives it back, is heard at the next
// change of the list.
STDMETHODIMP CandidateElement::Show(BOOL show) {
    service_draws_ = show != FALSE;
    return S_OK;
}

STDMETHODIMP CandidateElement::IsShown(BOOL* show) {
    if (show == nullptr)
        return E_INVALIDARG;
    *show = begun_ && service_draws_ ? TRUE : FALSE;
    return S_OK;
}

STDMETHODIMP CandidateElement::GetUpdatedFlags(DWORD* flags) {
    if (flags == nullptr)
        return E_INVALIDARG;
    *flags = updated_;
    return S_OK;
}

// The caller receives its own reference and must release it. With no document the result is null
// and E_FAIL.
STDMETHODIMP CandidateElement::GetDocumentMgr(ITfDocumentMgr** manager) {
    if (manager == nullptr)
        return E_INVALIDARG;
    *manager = document_.get();
    if (*manager == nullptr)
        return E_FAIL;
    (*manager)->AddRef();
    return S_OK;
}

STDMETHODIMP CandidateElement::GetCount(UINT* count) {
    if (count == nullptr)
        return E_INVALIDARG;
    *count = static_cast<UINT>(entries_.size());
    return S_OK;
}

STDMETHODIMP CandidateElement::GetSelection(UINT* index) {
    if (index == nullptr)
        return E_INVALIDARG;
    *index = static_cast<UINT>(selected_);
    return S_OK;
}

STDMETHODIMP CandidateElement::GetString(UINT index, BSTR* text) {
    if (text == nullptr)
        return E_INVALIDARG;
    *text = nullptr;
    // The output is already null here, so a bad index leaves no stale pointer with the caller.
    if (index >= entries_.size())
        return E_INVALIDARG;
    return guard([&] { return new_bstr(entries_[index], text); });
}

// One page from the first entry: its start index is 0.
STDMETHODIMP CandidateElement::GetPageIndex(UINT* index, UINT size, UINT* page_count) {
    if (page_count == nullptr)
        return E_INVALIDARG;
    *page_count = 1;
    // A null array asks for the page count alone. With an array, `size` must leave room for the
    // one start index.
    if (index == nullptr)
        return S_OK;
    if (size < 1)
        return E_INVALIDARG;
    index[0] = 0;
    return S_OK;
}

// Accepts just the paging that GetPageIndex reports. Two pages starting at 0 and 3, for instance,
// are refused.
STDMETHODIMP CandidateElement::SetPageIndex(UINT* index, UINT page_count) {
    if (index == nullptr || page_count != 1 || index[0] != 0)
        return E_INVALIDARG;
    return S_OK;
}

STDMETHODIMP CandidateElement::GetCurrentPage(UINT* page) {
    if (page == nullptr)
        return E_INVALIDARG;
    *page = 0;
    return S_OK;
}

STDMETHODIMP CandidateElement::SetSelection(UINT index) {
    // Checked against the entries last presented, the ones the program can see; after end() the
    // list is empty, so any index is refused.
    if (index >= entries_.size())
        return E_INVALIDARG;
    if (actions_ == nullptr)
        return E_FAIL;
    return guard([&] {
        actions_->select_row(index);
        return S_OK;
    });
}

STDMETHODIMP CandidateElement::Finalize() {
    if (actions_ == nullptr)
        return E_FAIL;
    return guard([&] {
        actions_->finalize_list();
        return S_OK;
    });
}

STDMETHODIMP CandidateElement::Abort() {
    if (actions_ == nullptr)
        return E_FAIL;
    return guard([&] {
        actions_->abort_list();
        return S_OK;
    });
}

}  // namespace vantoli::tsf
