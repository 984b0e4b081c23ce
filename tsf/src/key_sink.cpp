// SPDX-License-Identifier: GPL-3.0-or-later
// The key event sink: which keys the service takes, the key's edit session,
// and replaying keys that must still reach the document.

#include "context_compartments.h"
#include "debug_log.h"
#include "edit_session.h"
#include "field_check.h"
#include "identifiers.h"
#include "text_service.h"

#include <memory>
#include <vector>

namespace vantoli::tsf {
namespace {

// The high bit means down and the low bit means toggled: 0x8001 is down, while 0x0001 is a key
// that is up but toggled on.
bool is_down(SHORT state) {
    return (static_cast<USHORT>(state) & 0x8000u) != 0;
}

INPUT keyboard_input(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    // The scan code goes along for programs that read it from the key message; without
    // KEYEVENTF_SCANCODE the virtual key decides.
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    return input;
}

// Puts the key back into the input stream so that it reaches the document after
// the edit just made, with the modifiers that were down when it was pressed:
// a modifier the thread still sees down but that is physically up by now is
// pressed around the key again.
void replay_key(WPARAM key, LPARAM data) {
    std::vector<WORD> stale;
    for (const WORD modifier : {WORD{VK_CONTROL}, WORD{VK_MENU}, WORD{VK_SHIFT}}) {
        // GetKeyState follows the messages this thread has processed, GetAsyncKeyState the key's
        // state right now. If Ctrl was let go during the edit, the two differ and the input
        // becomes Ctrl down, key down, key up, Ctrl up.
        if (is_down(GetKeyState(modifier)) && !is_down(GetAsyncKeyState(modifier)))
            stale.push_back(modifier);
    }
    // Bit 24 of the key message's data marks an extended key, such as an arrow key as opposed to
    // its numeric keypad twin.
    const DWORD extended = (static_cast<ULONG_PTR>(data) & (1u << 24)) ? KEYEVENTF_EXTENDEDKEY : 0;
    std::vector<INPUT> inputs;
    for (const WORD modifier : stale)
        inputs.push_back(keyboard_input(modifier, 0));
    inputs.push_back(keyboard_input(static_cast<WORD>(key), extended));
    inputs.push_back(keyboard_input(static_cast<WORD>(key), extended | KEYEVENTF_KEYUP));
    // Released in the reverse order of pressing, so the modifiers nest around the key.
    for (auto it = stale.rbegin(); it != stale.rend(); ++it)
        inputs.push_back(keyboard_input(*it, KEYEVENTF_KEYUP));
    // One call for the whole series, so that no other input can land between the modifiers and the
    // key.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The key with the modifiers the thread sees down as it arrives.
KeyPress key_press(std::uint16_t key) {
    KeyPress press{key, 0};
    if (is_down(GetKeyState(VK_SHIFT)))
        press.modifiers |= kModShift;
    if (GetKeyState(VK_CAPITAL) & 1)
        press.modifiers |= kModCapsLock;
    if (is_down(GetKeyState(VK_CONTROL)) || is_down(GetKeyState(VK_MENU)))
        press.modifiers |= kModCtrlOrAlt;
    return press;
}

}  // namespace

void TextService::follow_field(TypingSession& session, FieldVerdict verdict) {
    session.set_nepali_on(is_nepali_on());
    session.set_private_field(verdict == FieldVerdict::Private);
}

// Empty when nothing is known for the context or when the cache is in use by a call in progress.
// OnTestKeyDown then assumes Ordinary, while OnKeyDown runs check_field.
std::optional<FieldVerdict> TextService::cached_verdict(ITfContext* context) {
    const auto cache = field_check_cache_.take();
    return cache ? cache->verdict_for(context) : std::nullopt;
}

// Replaces the single entry, so a verdict for another context is forgotten. If the cache is taken,
// nothing is stored and a later press checks again.
void TextService::cache_verdict(ITfContext* context, FieldVerdict verdict) {
    if (const auto cache = field_check_cache_.take()) {
        cache->context = context;
        cache->verdict = static_cast<std::uint8_t>(verdict);
    }
}

FieldVerdict TextService::check_field(ITfContext* context) {
    const auto verdict = std::make_shared<FieldVerdict>(FieldVerdict::Ordinary);
    const auto held = ComPtr<ITfContext>::copy(context);
    const HRESULT hr =
        request_edit(client_id_, context, kSyncEdit, [verdict, held](TfEditCookie c) {
            *verdict = field_check_edit(c, held.get());
            return S_OK;
        });
    const FieldVerdict result = SUCCEEDED(hr) ? *verdict : FieldVerdict::Ordinary;
    debug_log_with([&] {
        return "field check: " + (SUCCEEDED(hr) ? std::string("ok") : describe_error(hr)) +
               ", private: " + (result == FieldVerdict::Private ? "true" : "false");
    });
    cache_verdict(context, result);
    refresh_mode_button();
    return result;
}

// A key that reaches the program without the session: it may move the caret
// or change the text before it.
void TextService::key_passed(KeyPress press) {
    if (const auto session = session_.take())
        session->key_passed(press);
}

STDMETHODIMP TextService::OnSetFocus(BOOL) {
    return S_OK;
}

STDMETHODIMP TextService::OnTestKeyDown(ITfContext* context, WPARAM key, LPARAM, BOOL* eaten) {
    if (eaten == nullptr)
        return E_INVALIDARG;
    *eaten = FALSE;
    return guard([&] {
        const KeyPress press = key_press(static_cast<std::uint16_t>(key));
        FieldVerdict verdict = FieldVerdict::Ordinary;
        if (context != nullptr) {
            if (context_leaves_keys_alone(context)) {
                key_passed(press);
                return S_OK;
            }
            if (const auto cached = cached_verdict(context)) {
                if (*cached == FieldVerdict::StandingAside) {
                    key_passed(press);
                    return S_OK;
                }
                verdict = *cached;
            }
        }
        // The engine answers without changing anything and without searching
        // for words: the real press does that once. A key it does not want
        // goes to the program, never to the session.
        if (const auto session = session_.take()) {
            follow_field(*session, verdict);
            *eaten = session->wants_key(press);
            if (!*eaten)
                session->key_passed(press);
        }
        return S_OK;
    });
}

STDMETHODIMP TextService::OnKeyDown(ITfContext* context, WPARAM key, LPARAM data, BOOL* eaten) {
    if (eaten == nullptr)
        return E_INVALIDARG;
    *eaten = FALSE;
    return guard([&] {
        const KeyPress press = key_press(static_cast<std::uint16_t>(key));
        if (context == nullptr || context_leaves_keys_alone(context)) {
            key_passed(press);
            return S_OK;
        }
        const std::optional<FieldVerdict> cached = cached_verdict(context);
        if (cached == FieldVerdict::StandingAside) {
            key_passed(press);
            replay_key(key, data);
            *eaten = TRUE;
            return S_OK;
        }
        const FieldVerdict verdict = cached ? *cached : check_field(context);

        const auto outcome = std::make_shared<KeyOutcome>(KeyOutcome::NotTaken);
        const auto self = ComPtr<TextService>::copy(this);
        const auto held = ComPtr<ITfContext>::copy(context);
        const HRESULT hr = request_edit(
            client_id_, context, kSyncEdit, [outcome, self, held, press, verdict](TfEditCookie c) {
                *outcome = self->handle_key_edit(c, held.get(), press, verdict);
                return S_OK;
            });
        if (FAILED(hr)) {
            key_passed(press);
            return S_OK;
        }
        switch (*outcome) {
            case KeyOutcome::NotTaken:  // the session saw the key pass
                break;
            case KeyOutcome::Taken:
                *eaten = TRUE;
                break;
            case KeyOutcome::TakenReplay:
                replay_key(key, data);
                *eaten = TRUE;
                break;
            case KeyOutcome::Refused:
                cache_verdict(context, FieldVerdict::StandingAside);
                debug_log("document refused a composition: standing aside");
                replay_key(key, data);
                *eaten = TRUE;
                break;
        }
        return S_OK;
    });
}

// Releases are left to the application, since the service acts on presses only.
STDMETHODIMP TextService::OnTestKeyUp(ITfContext*, WPARAM, LPARAM, BOOL* eaten) {
    if (eaten == nullptr)
        return E_INVALIDARG;
    *eaten = FALSE;
    return S_OK;
}

STDMETHODIMP TextService::OnKeyUp(ITfContext*, WPARAM, LPARAM, BOOL* eaten) {
    if (eaten == nullptr)
        return E_INVALIDARG;
    *eaten = FALSE;
    return S_OK;
}

// Ctrl+G.
STDMETHODIMP TextService::OnPreservedKey(ITfContext* context, REFGUID guid, BOOL* eaten) {
    if (eaten == nullptr)
        return E_INVALIDARG;
    *eaten = FALSE;
    if (is_null_address(&guid) || guid != kSwitchKeyGuid)
        return S_OK;
    return guard([&] {
        toggle_language(context);
        *eaten = TRUE;
        return S_OK;
    });
}

void TextService::toggle_language(ITfContext* context) {
    bool on = !is_nepali_on();
    TypingStep ended;
    if (const auto session = session_.take()) {
        session->set_nepali_on(!on);
        const LanguageSwitch change = session->switch_language();
        on = change.nepali_on;
        ended = change.ended;
    }
    if (ended.outcome.kind == EngineOutcome::Kind::Commit)
        commit_ended(context, ended, true);
    set_nepali_on(on);
    popups_.show_mode_hint(client_id_, context, on);
    refresh_mode_button();
}

}  // namespace vantoli::tsf
