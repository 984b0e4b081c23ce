// SPDX-License-Identifier: GPL-3.0-or-later
// The thread manager's events: a focus change commits the word and re-reads
// the settings and the user's word files.

#include "module.h"
#include "text_service.h"
#include "word_files.h"

namespace vantoli::tsf {

STDMETHODIMP TextService::OnInitDocumentMgr(ITfDocumentMgr*) {
    return S_OK;
}
STDMETHODIMP TextService::OnUninitDocumentMgr(ITfDocumentMgr*) {
    return S_OK;
}
STDMETHODIMP TextService::OnPushContext(ITfContext*) {
    return S_OK;
}
STDMETHODIMP TextService::OnPopContext(ITfContext*) {
    return S_OK;
}

STDMETHODIMP TextService::OnSetFocus(ITfDocumentMgr*, ITfDocumentMgr*) {
    return guard([&] {
        commit_pending(nullptr, false);
        popups_.hide_candidates();
        if (const auto cache = field_check_cache_.take())
            *cache = {};
        reload_settings();
        module::word_files().reload();
        refresh_mode_button();
        return S_OK;
    });
}

}  // namespace vantoli::tsf
