// SPDX-License-Identifier: GPL-3.0-or-later
// Activation and deactivation on a thread, and the keyboard open/close state.

#include "debug_log.h"
#include "identifiers.h"
#include "module.h"
#include "text_service.h"
#include "word_files.h"

#include "store/settings_store.h"

#include <string>
#include <string_view>
#include <utility>

namespace vantoli::tsf {
namespace {

// The same chord is passed when the key is registered and when it is released, so that both calls
// name the same key.
constexpr TF_PRESERVEDKEY kSwitchKeyChord = {kSwitchKey, TF_MOD_CONTROL};

}  // namespace

// ITfTextInputProcessorEx inherits from ITfTextInputProcessor, so the older interface is reached
// through the newer one.
void* TextService::find_more(REFIID riid) {
    if (riid == IID_ITfTextInputProcessor)
        return static_cast<ITfTextInputProcessor*>(static_cast<ITfTextInputProcessorEx*>(this));
    return nullptr;
}

STDMETHODIMP TextService::Activate(ITfThreadMgr* thread_manager, TfClientId client_id) {
    return ActivateEx(thread_manager, client_id, 0);
}

// The activation flags are ignored, so both entry points do the same work.
STDMETHODIMP TextService::ActivateEx(ITfThreadMgr* thread_manager, TfClientId client_id, DWORD) {
    return guard([&] { return activate(thread_manager, client_id); });
}

STDMETHODIMP TextService::Deactivate() {
    return guard([&] {
        deactivate();
        return S_OK;
    });
}

// Has two stages: the sinks, reported by HRESULT, and the rest, which may throw. Either failure
// runs deactivate(), so the host never keeps a half-active service.
HRESULT TextService::activate(ITfThreadMgr* thread_manager, TfClientId client_id) {
    if (thread_manager == nullptr)
        return E_POINTER;
    HRESULT hr = S_OK;
    {
        // The hold lasts for this block only. It has to end before deactivate() and the later
        // steps, which take the thread manager themselves.
        const auto manager = thread_manager_.take();
        if (!manager)
            return E_UNEXPECTED;
        *manager = ComPtr<ITfThreadMgr>::copy(thread_manager);
        // Must be set before the sinks are advised, because the framework calls there pass it.
        client_id_ = client_id;
        hr = advise_sinks(*manager);
    }
    if (FAILED(hr)) {
        deactivate();
        return hr;
    }
    // Whatever stops the steps after the sinks (running out of memory, say)
    // leaves nothing behind: the host gets an error and a service that is not
    // half active.
    try {
        register_underline();
        module::word_files().load_downloaded_starter_list_once();
        module::word_files().reload();
        reload_settings();
        popups_.install_mouse_hook(*this);
        // Copies the pointer out so that the hold is over before the calls below; set_nepali_on()
        // takes the same member again.
        ComPtr<ITfThreadMgr> manager;
        if (const auto held = thread_manager_.take())
            manager = *held;
        popups_.offer_list_element(manager, *this);
        add_mode_button(manager);
        // Each activation starts with the keyboard open, whatever the compartment held. The button
        // is refreshed afterwards so that it follows the new state.
        set_nepali_on(true);
        refresh_mode_button();
        debug_log_with([&] {
            return "activated, underline attribute: " +
                   (underline_atom_ ? std::to_string(*underline_atom_) : std::string("none"));
        });
    } catch (...) {
        deactivate();
        throw;
    }
    return S_OK;
}

// Advises the key sink, then the switch key, then the thread-manager sink, and stops at the first
// failure. Each success is recorded before the next step, so unadvise_sinks() undoes just what was
// done: if PreserveKey fails, the key sink is released and no key is unpreserved.
HRESULT TextService::advise_sinks(const ComPtr<ITfThreadMgr>& thread_manager) {
    ComPtr<ITfKeystrokeMgr> keystrokes;
    HRESULT hr = thread_manager.query(keystrokes);
    if (FAILED(hr))
        return hr;
    hr = keystrokes->AdviseKeyEventSink(client_id_, static_cast<ITfKeyEventSink*>(this), TRUE);
    if (FAILED(hr))
        return hr;
    key_sink_advised_ = true;
    hr = keystrokes->PreserveKey(
        client_id_, kSwitchKeyGuid, &kSwitchKeyChord, kSwitchKeyDescription,
        static_cast<ULONG>(std::wstring_view(kSwitchKeyDescription).size()));
    if (FAILED(hr))
        return hr;
    preserved_key_registered_ = true;
    ComPtr<ITfSource> source;
    hr = thread_manager.query(source);
    if (SUCCEEDED(hr))
        hr =
            source->AdviseSink(IID_ITfThreadMgrEventSink, static_cast<ITfThreadMgrEventSink*>(this),
                               &thread_mgr_sink_cookie_);
    // Covers a failed query as well as a failed AdviseSink. The invalid cookie is what tells
    // unadvise_sinks() that there is nothing to release.
    if (FAILED(hr))
        thread_mgr_sink_cookie_ = TF_INVALID_COOKIE;
    return hr;
}

// Without the atom the word being typed is simply not underlined.
void TextService::register_underline() {
    // Failure also clears an atom kept from an earlier activation.
    ComPtr<ITfCategoryMgr> categories;
    TfGuidAtom atom = TF_INVALID_GUIDATOM;
    if (SUCCEEDED(CoCreateInstance(CLSID_TF_CategoryMgr, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_ITfCategoryMgr, categories.put_void())) &&
        categories && SUCCEEDED(categories->RegisterGUID(kDisplayAttributeGuid, &atom)))
        underline_atom_ = atom;
    else
        underline_atom_.reset();
}

void TextService::reload_settings() {
    if (const auto session = session_.take())
        session->apply_settings(store::load_typing_settings());
}

// Every release and unadvise failure is ignored: deactivation never fails.
void TextService::deactivate() {
    // The order matters. Pending text is committed while the thread manager and client id are
    // still set, and the id is cleared last because releasing the key sink needs it. After a
    // failed activation this runs with some steps never done, so the flags and the cookie decide
    // what is released. A repeated call finds an empty manager and skips the sinks.
    remove_mode_button();
    popups_.remove_mouse_hook();
    commit_pending(nullptr, true);
    popups_.destroy_windows();
    if (const auto manager = thread_manager_.take()) {
        if (*manager)
            unadvise_sinks(*manager);
        manager->reset();
    }
    reset_composition();
    if (const auto cache = field_check_cache_.take())
        *cache = {};
    client_id_ = 0;
}

void TextService::unadvise_sinks(const ComPtr<ITfThreadMgr>& thread_manager) {
    if (const auto keystrokes = thread_manager.query<ITfKeystrokeMgr>()) {
        // The exchange clears the flag along with the test, so the key is not released twice.
        if (std::exchange(preserved_key_registered_, false))
            keystrokes->UnpreserveKey(kSwitchKeyGuid, &kSwitchKeyChord);
        if (std::exchange(key_sink_advised_, false))
            keystrokes->UnadviseKeyEventSink(client_id_);
    }
    if (thread_mgr_sink_cookie_ != TF_INVALID_COOKIE) {
        if (const auto source = thread_manager.query<ITfSource>())
            source->UnadviseSink(thread_mgr_sink_cookie_);
        thread_mgr_sink_cookie_ = TF_INVALID_COOKIE;
    }
}

// Gives a null pointer when the compartment cannot be had, which the callers treat as "no state".
// The manager is copied so that it is not held during the calls into the framework.
ComPtr<ITfCompartment> TextService::open_close_compartment() {
    ComPtr<ITfThreadMgr> thread_manager;
    if (const auto manager = thread_manager_.take())
        thread_manager = *manager;
    ComPtr<ITfCompartmentMgr> compartments;
    ComPtr<ITfCompartment> compartment;
    if (FAILED(thread_manager.query(compartments)) ||
        FAILED(
            compartments->GetCompartment(GUID_COMPARTMENT_KEYBOARD_OPENCLOSE, compartment.put())))
        compartment.reset();
    return compartment;
}

// On is the default: a missing compartment, a failed read, or a value of another type, such as
// VT_EMPTY for one never set, all count as on. Only a VT_I4 of 0 means off.
bool TextService::is_nepali_on() {
    const ComPtr<ITfCompartment> compartment = open_close_compartment();
    if (!compartment)
        return true;
    VARIANT value;
    VariantInit(&value);
    if (FAILED(compartment->GetValue(&value)))
        return true;
    const bool off = value.vt == VT_I4 && value.lVal == 0;
    VariantClear(&value);
    return !off;
}

void TextService::set_nepali_on(bool on) {
    if (const ComPtr<ITfCompartment> compartment = open_close_compartment()) {
        VARIANT value;
        VariantInit(&value);
        // The type has to be VT_I4, the one is_nepali_on() recognises; a 0 stored with another
        // type would read as on.
        value.vt = VT_I4;
        value.lVal = on ? 1 : 0;
        compartment->SetValue(client_id_, &value);
    }
}

}  // namespace vantoli::tsf
