// SPDX-License-Identifier: GPL-3.0-or-later
// What a program that draws the list itself does with it: the same steps as
// the keys and clicks of the service's own window.

#include "edit_session.h"
#include "text_service.h"

#include "engine/virtual_keys.h"

namespace vantoli::tsf {

// As many presses of Down as reach the row, in one edit of the document, so
// the word in the document follows the selection as it does for the keys.
void TextService::select_row(std::size_t row) {
    const ComPtr<ITfContext> context = current_composition_context();
    if (!context)
        return;
    std::size_t presses = 0;
    {
        const auto session = session_.take();
        if (!session || !session->composing())
            return;
        const std::size_t count = session->engine().candidates().size();
        if (row >= count)
            return;
        presses = (row + count - session->engine().selected()) % count;
    }
    if (presses == 0)
        return;
    const auto self = ComPtr<TextService>::copy(this);
    request_edit(client_id_, context.get(), kSyncEdit, [self, context, presses](TfEditCookie c) {
        for (std::size_t i = 0; i < presses; ++i) {
            if (self->handle_key_edit(c, context.get(), KeyPress{vk::kDown, 0},
                                      FieldVerdict::Ordinary) != KeyOutcome::Taken)
                break;
        }
        return S_OK;
    });
}

void TextService::finalize_list() {
    std::size_t selected = 0;
    {
        const auto session = session_.take();
        if (!session || !session->composing())
            return;
        selected = session->engine().selected();
    }
    commit_choice(selected);
}

void TextService::abort_list() {
    TypingStep step;
    {
        const auto session = session_.take();
        if (!session || !session->composing())
            return;
        step = session->key(KeyPress{vk::kEscape, 0});
    }
    if (step.outcome.kind != EngineOutcome::Kind::Commit)
        return;
    if (const ComPtr<ITfContext> context = current_composition_context())
        commit_in(context, step, true);
}

}  // namespace vantoli::tsf
