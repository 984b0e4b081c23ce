// SPDX-License-Identifier: GPL-3.0-or-later
// Edit sessions and the edits the service makes to a document: the underlined
// composition of the word being typed, and commits.

#include "debug_log.h"
#include "edit_session.h"
#include "module.h"
#include "text_before.h"
#include "text_service.h"
#include "word_files.h"

#include "win/utf16.h"

#include <utility>

namespace vantoli::tsf {
namespace {

// Carries one edit to the framework, which calls back with the cookie that permits changes to the
// document, either during the request or later.
class EditSession final : public ComObject<ITfEditSession> {
  public:
    explicit EditSession(EditCallback callback) : callback_(std::move(callback)) {}

    STDMETHODIMP DoEditSession(TfEditCookie cookie) override {
        return guard([&] {
            // Moved out before it runs, so the edit happens at most once and the references it
            // captured are let go when this call ends.
            EditCallback callback = std::exchange(callback_, nullptr);
            if (!callback)
                return S_OK;
            const HRESULT hr = callback(cookie);
            if (FAILED(hr)) {
                ComPtr<IErrorInfo> info;
                if (GetErrorInfo(0, info.put()) == S_OK)
                    SetErrorInfo(0, info.get());
            }
            return hr;
        });
    }

    // A session cancelled before it ran still answers S_OK if it is called, but changes nothing.
    void cancel() { callback_ = nullptr; }

  private:
    EditCallback callback_;
};

// Collapses a clone, because collapsing `range` itself would shrink the caller's range to its end.
// The selection borrows the clone's pointer, so `caret` has to live until SetSelection returns.
HRESULT move_caret_to_end(TfEditCookie cookie, ITfContext* context, ITfRange* range) {
    ComPtr<ITfRange> caret;
    HRESULT hr = range->Clone(caret.put());
    if (SUCCEEDED(hr) && !caret)
        hr = E_UNEXPECTED;
    if (SUCCEEDED(hr))
        hr = caret->Collapse(cookie, TF_ANCHOR_END);
    if (FAILED(hr))
        return hr;
    TF_SELECTION selection{};
    selection.range = caret.get();
    selection.style.ase = TF_AE_NONE;
    selection.style.fInterimChar = FALSE;
    return context->SetSelection(cookie, 1, &selection);
}

// Gives null when the property cannot be had. The two callers then leave the underline as it is,
// which affects the look of the text and not its content.
ComPtr<ITfProperty> attribute_property(ITfContext* context) {
    ComPtr<ITfProperty> property;
    if (FAILED(context->GetProperty(GUID_PROP_ATTRIBUTE, property.put())))
        property.reset();
    return property;
}

void clear_underline(TfEditCookie cookie, ITfContext* context, ITfRange* range) {
    if (const ComPtr<ITfProperty> property = attribute_property(context))
        property->Clear(cookie, range);
}

void set_underline(TfEditCookie cookie, ITfContext* context, ITfRange* range, TfGuidAtom atom) {
    if (const ComPtr<ITfProperty> property = attribute_property(context)) {
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_I4;
        value.lVal = static_cast<LONG>(atom);
        property->SetValue(cookie, range, &value);
    }
}

// The length is in UTF-16 units, not in bytes of the UTF-8 input: राम is 9 bytes but 3 units.
HRESULT set_text(TfEditCookie cookie, ITfRange* range, const std::string& text) {
    const std::wstring wide = win::to_utf16(text);
    return range->SetText(cookie, 0, wide.c_str(), static_cast<LONG>(wide.size()));
}

ComPtr<ITfRange> range_of(ITfComposition* composition) {
    ComPtr<ITfRange> range;
    if (FAILED(composition->GetRange(range.put())))
        range.reset();
    return range;
}

void save_learned(const TypingStep& step) {
    if (step.learned_line)
        module::word_files().save_learned_line(*step.learned_line);
}

}  // namespace

// A request has two results: whether it was accepted, and what the edit itself returned. Success
// is reported only if both are good. For an edit that is put off, the second one is the
// framework's success code for "later", so success does not prove that the text is already in the
// document.
HRESULT request_edit(TfClientId client_id, ITfContext* context, DWORD flags,
                     EditCallback callback) {
    if (context == nullptr)
        return E_INVALIDARG;
    const ComPtr<EditSession> session = make_com<EditSession>(std::move(callback));
    // Starts as a failure, so a result that is never filled in does not pass for a finished edit.
    HRESULT session_result = E_FAIL;
    const HRESULT hr =
        context->RequestEditSession(client_id, session.get(), flags, &session_result);
    // After a synchronous request the session must not run any more. commit_in() may queue the
    // same edit again after a refusal, and a late call of this session would then apply it twice.
    if (flags & TF_ES_SYNC)
        session->cancel();
    return FAILED(hr) ? hr : session_result;
}

ComPtr<ITfComposition> TextService::current_composition() {
    const auto composition = composition_.take();
    return composition ? *composition : nullptr;
}

// Empties both members, so the next typed letter starts a new composition. The returned pointer is
// what the caller uses to finish the old one.
ComPtr<ITfComposition> TextService::take_composition() {
    ComPtr<ITfComposition> composition;
    if (const auto held = composition_.take())
        composition = std::exchange(*held, nullptr);
    if (const auto held = composition_context_.take())
        held->reset();
    return composition;
}

ComPtr<ITfContext> TextService::current_composition_context() {
    const auto context = composition_context_.take();
    return context ? *context : nullptr;
}

KeyOutcome TextService::handle_key_edit(TfEditCookie cookie, ITfContext* context, KeyPress press,
                                        FieldVerdict verdict) {
    const auto session = session_.take();
    if (!session)
        return KeyOutcome::NotTaken;
    if (session->composing())
        leave_stale_composition(cookie, context, *session);

    follow_field(*session, verdict);
    // A word starts: the document says what is before it, where it exposes
    // its text (never a private field's); else the session goes by its own.
    if (!session->composing() && session->types_nepali()) {
        if (const auto before = text_before_selection(cookie, context))
            session->set_text_before(*before);
    }
    const TypingStep step = session->key(press);
    const EngineOutcome& outcome = step.outcome;
    switch (outcome.kind) {
        case EngineOutcome::Kind::PassThrough:
            return KeyOutcome::NotTaken;
        case EngineOutcome::Kind::Update:
            if (update_composition(cookie, context, session->engine(), outcome.text))
                return KeyOutcome::Taken;
            drop_composition(cookie, context);
            reset_composition(&*session);
            return KeyOutcome::Refused;
        case EngineOutcome::Kind::Commit: {
            const HRESULT hr = commit_text(cookie, context, outcome.text, take_composition());
            save_learned(step);
            if (FAILED(hr))
                return KeyOutcome::NotTaken;
            return outcome.eaten ? KeyOutcome::Taken : KeyOutcome::TakenReplay;
        }
    }
    return KeyOutcome::NotTaken;
}

// The user moved the caret away from the end of the word (or selected text):
// the old composition ends where it stands and typing starts afresh.
void TextService::leave_stale_composition(TfEditCookie cookie, ITfContext* context,
                                          TypingSession& session) {
    const ComPtr<ITfComposition> composition = current_composition();
    if (!composition) {
        reset_composition(&session);
        return;
    }
    const ComPtr<ITfRange> range = range_of(composition.get());
    if (!range)
        return;
    TF_SELECTION selection{};
    ULONG fetched = 0;
    if (FAILED(context->GetSelection(cookie, kDefaultSelection, 1, &selection, &fetched)))
        return;
    const auto caret = ComPtr<ITfRange>::adopt(fetched == 1 ? selection.range : nullptr);
    if (caret) {
        BOOL at_start = FALSE;
        BOOL at_end = FALSE;
        if (FAILED(range->IsEqualEnd(cookie, caret.get(), TF_ANCHOR_START, &at_start)) ||
            FAILED(range->IsEqualEnd(cookie, caret.get(), TF_ANCHOR_END, &at_end)))
            return;
        if (at_start && at_end)
            return;
    }
    drop_composition(cookie, context);
    reset_composition(&session);
}

// Ends the open composition, leaving its text in the document as it is.
void TextService::drop_composition(TfEditCookie cookie, ITfContext* context) {
    const ComPtr<ITfComposition> composition = take_composition();
    if (!composition)
        return;
    if (const ComPtr<ITfRange> range = range_of(composition.get()))
        clear_underline(cookie, context, range.get());
    composition->EndComposition(cookie);
}

// What was committed before is no longer known to be before the caret either:
// the document ended the word, the caret left it, or the service stops.
void TextService::reset_composition(TypingSession* held_session) {
    take_composition();
    if (held_session != nullptr) {
        held_session->drop_pending();
        held_session->forget_text_before();
    } else if (const auto session = session_.take()) {
        session->drop_pending();
        session->forget_text_before();
    }
    popups_.hide_candidates();
}

void TextService::forget_text_before() {
    if (const auto session = session_.take())
        session->forget_text_before();
}

HRESULT TextService::start_composition(TfEditCookie cookie, ITfContext* context,
                                       ComPtr<ITfComposition>& composition) {
    ComPtr<ITfInsertAtSelection> insert;
    ComPtr<ITfContextComposition> compositions;
    ComPtr<ITfRange> at;
    const auto holder = ComPtr<ITfContext>::copy(context);
    HRESULT hr = holder.query(insert);
    // The query-only flag inserts nothing and just gives the range where text would go, which is
    // where the composition starts.
    if (SUCCEEDED(hr))
        hr = insert->InsertTextAtSelection(cookie, TF_IAS_QUERYONLY, L"", 0, at.put());
    if (SUCCEEDED(hr) && !at)
        hr = E_UNEXPECTED;
    if (SUCCEEDED(hr))
        hr = holder.query(compositions);
    if (SUCCEEDED(hr))
        hr = compositions->StartComposition(
            cookie, at.get(), static_cast<ITfCompositionSink*>(this), composition.put());
    if (SUCCEEDED(hr) && !composition)
        hr = E_FAIL;
    if (FAILED(hr))
        return hr;
    // The composition and its context are stored together or not at all. If either member cannot
    // be taken, the new composition is ended here, because nothing would be left to end it later.
    auto stored = composition_.take();
    auto stored_context = composition_context_.take();
    if (!stored || !stored_context) {
        composition->EndComposition(cookie);
        return E_UNEXPECTED;
    }
    *stored = composition;
    *stored_context = holder;
    return S_OK;
}

bool TextService::update_composition(TfEditCookie cookie, ITfContext* context,
                                     const CompositionEngine& engine, const std::string& text) {
    ComPtr<ITfComposition> composition = current_composition();
    if (!composition && FAILED(start_composition(cookie, context, composition)))
        return false;
    const ComPtr<ITfRange> range = range_of(composition.get());
    if (!range || FAILED(set_text(cookie, range.get(), text)))
        return false;
    if (underline_atom_)
        set_underline(cookie, context, range.get(), *underline_atom_);
    if (FAILED(move_caret_to_end(cookie, context, range.get())))
        return false;
    popups_.show_candidates(cookie, context, range.get(), engine);
    return true;
}

HRESULT TextService::commit_text(TfEditCookie cookie, ITfContext* context, const std::string& text,
                                 const ComPtr<ITfComposition>& composition) {
    popups_.hide_candidates();
    if (composition) {
        const ComPtr<ITfRange> range = range_of(composition.get());
        if (!range)
            return E_FAIL;
        HRESULT hr = set_text(cookie, range.get(), text);
        if (SUCCEEDED(hr)) {
            clear_underline(cookie, context, range.get());
            hr = move_caret_to_end(cookie, context, range.get());
        }
        if (SUCCEEDED(hr))
            hr = composition->EndComposition(cookie);
        return hr;
    }
    if (text.empty())
        return S_OK;
    ComPtr<ITfInsertAtSelection> insert;
    HRESULT hr = ComPtr<ITfContext>::copy(context).query(insert);
    if (FAILED(hr))
        return hr;
    const std::wstring wide = win::to_utf16(text);
    ComPtr<ITfRange> range;
    hr = insert->InsertTextAtSelection(cookie, 0, wide.c_str(), static_cast<LONG>(wide.size()),
                                       range.put());
    if (SUCCEEDED(hr) && !range)
        hr = E_UNEXPECTED;
    return FAILED(hr) ? hr : move_caret_to_end(cookie, context, range.get());
}

void TextService::commit_pending(ITfContext* context, bool try_sync_first) {
    TypingStep step;
    {
        const auto session = session_.take();
        if (!session || !session->composing())
            return;
        step = session->commit_pending();
    }
    commit_ended(context, step, try_sync_first);
}

void TextService::commit_ended(ITfContext* context, const TypingStep& step, bool try_sync_first) {
    const ComPtr<ITfContext> target =
        context != nullptr ? ComPtr<ITfContext>::copy(context) : current_composition_context();
    if (target)
        commit_in(target, step, try_sync_first);
}

// The composition is taken out now, not when the edit runs: a commit that the
// document delays still replaces its own word, and a key typed meanwhile starts
// a new one.
void TextService::commit_in(const ComPtr<ITfContext>& context, const TypingStep& step,
                            bool try_sync_first) {
    const auto self = ComPtr<TextService>::copy(this);
    const ComPtr<ITfComposition> composition = take_composition();
    const EditCallback edit = [self, context, step, composition](TfEditCookie cookie) {
        const HRESULT hr = self->commit_text(cookie, context.get(), step.outcome.text, composition);
        save_learned(step);
        return hr;
    };
    if (try_sync_first) {
        if (SUCCEEDED(request_edit(client_id_, context.get(), kSyncEdit, edit)))
            return;
        debug_log("sync commit refused; committing when the document allows");
    }
    // The session has learned the pick already; the file keeps it even when
    // the document takes no edit at all.
    if (FAILED(request_edit(client_id_, context.get(), kEditWhenAllowed, edit)))
        save_learned(step);
}

bool TextService::is_composing() {
    const auto session = session_.take();
    return session && session->composing();
}

void TextService::commit_choice(std::size_t row) {
    TypingStep step;
    {
        const auto session = session_.take();
        if (!session)
            return;
        step = session->choose(row);
    }
    if (step.outcome.kind != EngineOutcome::Kind::Commit)
        return;
    if (const ComPtr<ITfContext> context = current_composition_context())
        commit_in(context, step, true);
}

// The composition has already been ended from outside, so it is only forgotten here, along with
// the typed letters and the candidate window. The text stays in the document as it stands.
STDMETHODIMP TextService::OnCompositionTerminated(TfEditCookie, ITfComposition*) {
    return guard([&] {
        reset_composition();
        return S_OK;
    });
}

}  // namespace vantoli::tsf
