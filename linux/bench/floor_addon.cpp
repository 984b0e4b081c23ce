// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the key-time benchmark under Fcitx 5: an input method
// ("vantoli-floor") that commits each printable key as it comes and shows
// nothing else.

#include <fcitx-utils/keysym.h>
#include <fcitx/addonfactory.h>
#include <fcitx/addoninstance.h>
#include <fcitx/addonmanager.h>
#include <fcitx/inputcontext.h>
#include <fcitx/inputmethodengine.h>

#include <string>

namespace {

class FloorEngine final : public fcitx::InputMethodEngine {
  public:
    void keyEvent(const fcitx::InputMethodEntry&, fcitx::KeyEvent& event) override {
        const fcitx::Key key = event.rawKey();
        const auto sym = static_cast<std::uint32_t>(key.sym());
        if (event.isRelease() || key.states().testAny(fcitx::KeyState::Ctrl_Alt) || sym < 0x20 ||
            sym > 0x7E)
            return;
        event.inputContext()->commitString(std::string(1, static_cast<char>(sym)));
        event.filterAndAccept();
    }
};

class FloorFactory final : public fcitx::AddonFactory {
  public:
    fcitx::AddonInstance* create(fcitx::AddonManager*) override { return new FloorEngine; }
};

}  // namespace

FCITX_ADDON_FACTORY(FloorFactory)
