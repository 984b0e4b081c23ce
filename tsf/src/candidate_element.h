// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "com_object.h"
#include "win/tsf_ui_declarations.h"

#include "engine/composition_engine.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vantoli::tsf {

// What a program that draws the list may do with it, carried out by the service.
class ListActions {
  public:
    // Moves the selection to `row`, as Up and Down do.
    virtual void select_row(std::size_t row) = 0;
    // Commits the selected row.
    virtual void finalize_list() = 0;
    // Ends the word as Esc does: the letters as typed.
    virtual void abort_list() = 0;

  protected:
    ~ListActions() = default;
};

// The candidate list as the framework's UI element, for programs that draw
// the list themselves and for screen readers: begun when a list appears,
// updated with every change, ended when it goes. All of the list is one page.
class CandidateElement final : public ComObject<ITfCandidateListUIElementBehavior> {
  public:
    CandidateElement(ComPtr<ITfUIElementMgr> manager, ListActions& actions)
        : manager_(std::move(manager)), actions_(&actions) {}

    // Begins or updates the element with the engine's list; whether the
    // service should draw its own window for it.
    bool present(ITfContext* context, const CompositionEngine& engine);
    // The list is gone.
    void end();
    // At deactivation: ends the element and forgets the service and the
    // manager; a program that still holds the element gets failures.
    void detach();

    // ITfUIElement
    STDMETHODIMP GetDescription(BSTR* description) override;
    STDMETHODIMP GetGUID(GUID* guid) override;
    STDMETHODIMP Show(BOOL show) override;
    STDMETHODIMP IsShown(BOOL* show) override;

    // ITfCandidateListUIElement
    STDMETHODIMP GetUpdatedFlags(DWORD* flags) override;
    STDMETHODIMP GetDocumentMgr(ITfDocumentMgr** manager) override;
    STDMETHODIMP GetCount(UINT* count) override;
    STDMETHODIMP GetSelection(UINT* index) override;
    STDMETHODIMP GetString(UINT index, BSTR* text) override;
    STDMETHODIMP GetPageIndex(UINT* index, UINT size, UINT* page_count) override;
    STDMETHODIMP SetPageIndex(UINT* index, UINT page_count) override;
    STDMETHODIMP GetCurrentPage(UINT* page) override;

    // ITfCandidateListUIElementBehavior
    STDMETHODIMP SetSelection(UINT index) override;
    STDMETHODIMP Finalize() override;
    STDMETHODIMP Abort() override;

  private:
    void* find_more(REFIID riid) override;

    ComPtr<ITfUIElementMgr> manager_;
    ListActions* actions_;
    DWORD id_ = TF_INVALID_UIELEMENTID;
    bool begun_ = false;
    // Whether the service draws the list: the program's answer at the start,
    // or its later Show.
    bool service_draws_ = true;
    std::vector<std::wstring> entries_;
    std::size_t selected_ = 0;
    DWORD updated_ = 0;
    ComPtr<ITfDocumentMgr> document_;
};

}  // namespace vantoli::tsf
