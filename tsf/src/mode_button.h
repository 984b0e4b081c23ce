// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "com_object.h"
#include "win/tsf_ui_declarations.h"

#include "typing/typing_settings.h"

#include <optional>

namespace vantoli::tsf {

// What the input-mode button asks of the service and has it do.
class ModeTarget {
  public:
    // Whether keys type Nepali here: Nepali on and the field not a private one.
    virtual bool shows_nepali() = 0;
    // Switches between Nepali and English as Ctrl+G does.
    virtual void switch_language() = 0;
    virtual TypingSettings typing_settings() = 0;
    // Stores the settings for every program and applies them here.
    virtual void change_settings(const TypingSettings& settings) = 0;

  protected:
    ~ModeTarget() = default;
};

// The language bar's input-mode item, which the taskbar shows next to the
// clock: अ while keys type Nepali, A otherwise. A left click switches; the
// menu offers the typing modes, the Romanized scheme and the settings program.
class ModeButton final : public ComObject<ITfLangBarItemButton, ITfSource> {
  public:
    explicit ModeButton(ModeTarget& target) : target_(&target) {}

    // Tells the language bar when what the button shows has changed.
    void refresh();
    // At deactivation: the button no longer reaches the service.
    void detach();

    // ITfLangBarItem
    STDMETHODIMP GetInfo(TF_LANGBARITEMINFO* info) override;
    STDMETHODIMP GetStatus(DWORD* status) override;
    STDMETHODIMP Show(BOOL show) override;
    STDMETHODIMP GetTooltipString(BSTR* tooltip) override;

    // ITfLangBarItemButton
    STDMETHODIMP OnClick(TfLBIClick click, POINT at, const RECT* area) override;
    STDMETHODIMP InitMenu(ITfMenu* menu) override;
    STDMETHODIMP OnMenuSelect(UINT id) override;
    STDMETHODIMP GetIcon(HICON* icon) override;
    STDMETHODIMP GetText(BSTR* text) override;

    // ITfSource
    STDMETHODIMP AdviseSink(REFIID riid, IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP UnadviseSink(DWORD cookie) override;

  private:
    // What the button shows: whether Nepali, and the typing mode.
    struct Shown {
        bool nepali;
        TypingMode mode;
        bool operator==(const Shown&) const = default;
    };
    Shown shown();
    void* find_more(REFIID riid) override;

    ModeTarget* target_;
    ComPtr<ITfLangBarItemSink> sink_;
    std::optional<Shown> last_shown_;
};

}  // namespace vantoli::tsf
