// SPDX-License-Identifier: GPL-3.0-or-later
// The service's side of the input-mode button: adding and removing it, what
// it shows, and the settings its menu changes.

#include "debug_log.h"
#include "text_service.h"

#include "store/settings_write.h"

namespace vantoli::tsf {

// Without a language bar (or when it refuses the item) the service works as
// before; only the taskbar shows no mode.
void TextService::add_mode_button(const ComPtr<ITfThreadMgr>& thread_manager) {
    remove_mode_button();
    ComPtr<ITfLangBarItemMgr> lang_bar;
    if (!thread_manager || FAILED(thread_manager.query(lang_bar)))
        return;
    auto button = make_com<ModeButton>(*this);
    const HRESULT hr = lang_bar->AddItem(button.get());
    if (FAILED(hr)) {
        button->detach();
        debug_log("input mode item not added: " + describe_error(hr));
        return;
    }
    mode_button_ = std::move(button);
    lang_bar_ = std::move(lang_bar);
}

void TextService::remove_mode_button() {
    const ComPtr<ModeButton> button = std::exchange(mode_button_, nullptr);
    const ComPtr<ITfLangBarItemMgr> lang_bar = std::exchange(lang_bar_, nullptr);
    if (!button)
        return;
    if (lang_bar)
        lang_bar->RemoveItem(button.get());
    button->detach();
}

void TextService::refresh_mode_button() {
    if (mode_button_)
        mode_button_->refresh();
}

bool TextService::shows_nepali() {
    if (const auto cache = field_check_cache_.take();
        cache && cache->verdict == static_cast<std::uint8_t>(FieldVerdict::Private))
        return false;
    return is_nepali_on();
}

TypingSettings TextService::typing_settings() {
    const auto session = session_.take();
    return session ? session->settings() : store::load_typing_settings();
}

// The word being typed is committed in the mode it was typed in.
void TextService::change_settings(const TypingSettings& settings) {
    commit_pending(nullptr, true);
    store::save_typing_settings(settings);
    if (const auto session = session_.take())
        session->apply_settings(settings);
}

}  // namespace vantoli::tsf
