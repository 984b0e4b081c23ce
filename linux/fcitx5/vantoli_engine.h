// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "context_session.h"
#include "services.h"
#include "status_actions.h"

#include <fcitx/addonfactory.h>
#include <fcitx/addoninstance.h>
#include <fcitx/inputmethodengine.h>
#include <fcitx/instance.h>

#include <string>

namespace vantoli::fcitx5 {

// The input method Fcitx loads: it hands each input context's keys and focus
// changes to that context's session, and owns what the sessions share.
class VantoliEngine final : public fcitx::InputMethodEngineV2 {
  public:
    explicit VantoliEngine(fcitx::Instance* instance);

    void keyEvent(const fcitx::InputMethodEntry& entry, fcitx::KeyEvent& event) override;
    void activate(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event) override;
    void deactivate(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event) override;
    void reset(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event) override;
    std::string subMode(const fcitx::InputMethodEntry& entry,
                        fcitx::InputContext& context) override;
    std::string subModeLabelImpl(const fcitx::InputMethodEntry& entry,
                                 fcitx::InputContext& context) override;

  private:
    // Works only after the constructor has registered factory_. The session belongs to the input
    // context, so the reference must not be kept beyond it.
    ContextSession& session(fcitx::InputContext& context) {
        return *context.propertyFor(&factory_);
    }
    void show_state(fcitx::InputContext& context);
    // An empty mode or scheme keeps the current one; a null context makes the call do nothing.
    void choose_typing(fcitx::InputContext* context, std::optional<TypingMode> mode,
                       std::optional<RomanScheme> scheme);
    void open_preferences();

    fcitx::Instance* instance_;
    // Declared before factory_ and so destroyed after it, because the sessions the factory makes
    // hold a reference to these services.
    AddonServices services_;
    fcitx::FactoryFor<ContextSession> factory_;
    // Its callbacks capture the engine and use the members above; being last, it is built after
    // them and destroyed before them.
    StatusActions actions_;
};

// Fcitx calls create through this class to get the engine when it loads the addon.
class VantoliEngineFactory final : public fcitx::AddonFactory {
  public:
    fcitx::AddonInstance* create(fcitx::AddonManager* manager) override;
};

}  // namespace vantoli::fcitx5
