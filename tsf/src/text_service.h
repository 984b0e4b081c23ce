// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "com_object.h"
#include "field_group.h"
#include "mode_button.h"
#include "module.h"
#include "popups.h"
#include "win/tsf_declarations.h"

#include "session/typing_session.h"
#include "suggest/word_store.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vantoli::tsf {

// What the field check decided for a document context.
enum class FieldVerdict : std::uint8_t { Ordinary = 0, Private = 1, StandingAside = 2 };

// The last context examined and its verdict. The context pointer is compared,
// never used, and holds no reference.
struct FieldCheckCache {
    static constexpr std::uint8_t kNoVerdict = 255;
    ITfContext* context = nullptr;
    std::uint8_t verdict = kNoVerdict;

    std::optional<FieldVerdict> verdict_for(const ITfContext* c) const {
        if (verdict == kNoVerdict || c != context)
            return std::nullopt;
        return static_cast<FieldVerdict>(verdict);
    }
};

// What the key's edit session reports back to the key sink.
enum class KeyOutcome : std::uint8_t { NotTaken = 0, Taken = 1, TakenReplay = 2, Refused = 3 };

// The text input processor: one per thread that uses the Nepali profile,
// called only on that thread.
class TextService final
    : public ComObject<ITfTextInputProcessorEx, ITfKeyEventSink, ITfCompositionSink,
                       ITfThreadMgrEventSink, ITfDisplayAttributeProvider>,
      public ClickTarget,
      public ListActions,
      public ModeTarget {
  public:
    // ITfTextInputProcessor, ITfTextInputProcessorEx (activation.cpp)
    STDMETHODIMP Activate(ITfThreadMgr* thread_manager, TfClientId client_id) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP ActivateEx(ITfThreadMgr* thread_manager, TfClientId client_id,
                            DWORD flags) override;

    // ITfKeyEventSink (key_sink.cpp)
    STDMETHODIMP OnSetFocus(BOOL foreground) override;
    STDMETHODIMP OnTestKeyDown(ITfContext* context, WPARAM key, LPARAM data, BOOL* eaten) override;
    STDMETHODIMP OnTestKeyUp(ITfContext* context, WPARAM key, LPARAM data, BOOL* eaten) override;
    STDMETHODIMP OnKeyDown(ITfContext* context, WPARAM key, LPARAM data, BOOL* eaten) override;
    STDMETHODIMP OnKeyUp(ITfContext* context, WPARAM key, LPARAM data, BOOL* eaten) override;
    STDMETHODIMP OnPreservedKey(ITfContext* context, REFGUID guid, BOOL* eaten) override;

    // ITfCompositionSink (composition.cpp)
    STDMETHODIMP OnCompositionTerminated(TfEditCookie cookie, ITfComposition* composition) override;

    // ITfThreadMgrEventSink (thread_mgr_sink.cpp)
    STDMETHODIMP OnInitDocumentMgr(ITfDocumentMgr* manager) override;
    STDMETHODIMP OnUninitDocumentMgr(ITfDocumentMgr* manager) override;
    STDMETHODIMP OnSetFocus(ITfDocumentMgr* focus, ITfDocumentMgr* previous) override;
    STDMETHODIMP OnPushContext(ITfContext* context) override;
    STDMETHODIMP OnPopContext(ITfContext* context) override;

    // ITfDisplayAttributeProvider (display_attributes.cpp)
    STDMETHODIMP EnumDisplayAttributeInfo(IEnumTfDisplayAttributeInfo** out) override;
    STDMETHODIMP GetDisplayAttributeInfo(REFGUID guid, ITfDisplayAttributeInfo** out) override;

    // Keyboard open/close compartment: Nepali on unless it holds VT_I4 0.
    bool is_nepali_on();
    void set_nepali_on(bool on);

    // Edits (composition.cpp).
    KeyOutcome handle_key_edit(TfEditCookie cookie, ITfContext* context, KeyPress press,
                               FieldVerdict verdict);
    // Replaces `composition` (taken out of the service) by the text, or inserts
    // the text at the selection when there is none.
    HRESULT commit_text(TfEditCookie cookie, ITfContext* context, const std::string& text,
                        const ComPtr<ITfComposition>& composition);
    // Commits whatever the session holds, from outside an edit session.
    void commit_pending(ITfContext* context, bool try_sync_first);
    // Commits the step's text in `context` in place of the open composition,
    // synchronously first when asked, else (or when refused) as an edit that
    // runs when the document allows; its learned line is saved once the
    // text is in.
    void commit_in(const ComPtr<ITfContext>& context, const TypingStep& step, bool try_sync_first);
    // Commits a step that ended the word in `context`, or without one in the
    // context the word was typed in.
    void commit_ended(ITfContext* context, const TypingStep& step, bool try_sync_first);

    // ClickTarget, for the mouse hook (composition.cpp).
    bool is_composing() override;
    void commit_choice(std::size_t row) override;
    void commit_word() override { commit_pending(nullptr, true); }
    // A click, a focus change or a caret move: what the service committed is
    // no longer known to be before the next word.
    void forget_text_before() override;

    // ListActions, for a program that draws the list (list_actions.cpp).
    void select_row(std::size_t row) override;
    void finalize_list() override;
    void abort_list() override;

    // ModeTarget, for the input-mode button (mode_item.cpp).
    bool shows_nepali() override;
    void switch_language() override { toggle_language(nullptr); }
    TypingSettings typing_settings() override;
    void change_settings(const TypingSettings& settings) override;

    // Passed with every edit session request and compartment write.
    TfClientId client_id() const { return client_id_; }

  private:
    void* find_more(REFIID riid) override;

    HRESULT activate(ITfThreadMgr* thread_manager, TfClientId client_id);
    HRESULT advise_sinks(const ComPtr<ITfThreadMgr>& thread_manager);
    void register_underline();
    void deactivate();
    void unadvise_sinks(const ComPtr<ITfThreadMgr>& thread_manager);
    void reload_settings();
    // Commits the word in `context` (or where it is typed), switches between
    // Nepali and English and shows the new state (key_sink.cpp).
    void toggle_language(ITfContext* context);
    // The input-mode button, added to the language bar at activation and
    // removed at deactivation (mode_item.cpp).
    void add_mode_button(const ComPtr<ITfThreadMgr>& thread_manager);
    void remove_mode_button();
    void refresh_mode_button();
    ComPtr<ITfCompartment> open_close_compartment();

    // The session follows the thread's open/close state and the field's verdict.
    void follow_field(TypingSession& session, FieldVerdict verdict);
    std::optional<FieldVerdict> cached_verdict(ITfContext* context);
    void cache_verdict(ITfContext* context, FieldVerdict verdict);
    FieldVerdict check_field(ITfContext* context);
    void key_passed(KeyPress press);
    void check_focused_field(ITfDocumentMgr* focus);

    void leave_stale_composition(TfEditCookie cookie, ITfContext* context, TypingSession& session);
    bool update_composition(TfEditCookie cookie, ITfContext* context,
                            const CompositionEngine& engine, const std::string& text);
    HRESULT start_composition(TfEditCookie cookie, ITfContext* context,
                              ComPtr<ITfComposition>& composition);
    void drop_composition(TfEditCookie cookie, ITfContext* context);
    // The word being typed is gone: forgets the composition and its context,
    // drops the session's word and hides the candidates. `held_session` is
    // the session when the caller has taken it already.
    void reset_composition(TypingSession* held_session = nullptr);
    ComPtr<ITfComposition> current_composition();
    // Takes the open composition out of the service: it is no longer open.
    ComPtr<ITfComposition> take_composition();
    ComPtr<ITfContext> current_composition_context();

    FieldGroup<ComPtr<ITfThreadMgr>> thread_manager_;
    TfClientId client_id_ = 0;
    FieldGroup<ComPtr<ITfComposition>> composition_;
    FieldGroup<ComPtr<ITfContext>> composition_context_;
    std::optional<TfGuidAtom> underline_atom_;
    FieldGroup<TypingSession> session_{TypingSession(module::word_store())};
    FieldGroup<FieldCheckCache> field_check_cache_;
    DWORD thread_mgr_sink_cookie_ = TF_INVALID_COOKIE;
    bool key_sink_advised_ = false;
    bool preserved_key_registered_ = false;
    Popups popups_;
    ComPtr<ModeButton> mode_button_;
    ComPtr<ITfLangBarItemMgr> lang_bar_;
};

}  // namespace vantoli::tsf
