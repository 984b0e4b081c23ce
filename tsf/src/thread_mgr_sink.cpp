// SPDX-License-Identifier: GPL-3.0-or-later
// The thread manager's events: a focus change commits the word, forgets what
// was before it, re-reads the settings and the user's word files, and
// examines the new field.

#include "context_compartments.h"
#include "debug_log.h"
#include "edit_session.h"
#include "field_check.h"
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

STDMETHODIMP TextService::OnSetFocus(ITfDocumentMgr* focus, ITfDocumentMgr*) {
    return guard([&] {
        commit_pending(nullptr, false);
        forget_text_before();
        popups_.hide_candidates();
        if (const auto cache = field_check_cache_.take())
            *cache = {};
        reload_settings();
        module::word_files().reload();
        if (focus != nullptr)
            check_focused_field(focus);
        refresh_mode_button();
        return S_OK;
    });
}

// The taskbar shows A as soon as a private field has the focus, not only from
// its first key: the field is examined in a read-only edit that the document
// runs when it can. A key that comes first examines it itself.
void TextService::check_focused_field(ITfDocumentMgr* focus) {
    ComPtr<ITfContext> top;
    if (FAILED(focus->GetTop(top.put())) || !top || context_leaves_keys_alone(top.get()))
        return;
    const auto self = ComPtr<TextService>::copy(this);
    request_edit(client_id_, top.get(), TF_ES_ASYNCDONTCARE | TF_ES_READ,
                 [self, top](TfEditCookie c) {
                     const FieldVerdict verdict = field_check_edit(c, top.get());
                     debug_log_with([&] {
                         return std::string("field check at focus, private: ") +
                                (verdict == FieldVerdict::Private ? "true" : "false");
                     });
                     self->cache_verdict(top.get(), verdict);
                     self->refresh_mode_button();
                     return S_OK;
                 });
}

}  // namespace vantoli::tsf
