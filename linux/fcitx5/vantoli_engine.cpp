// SPDX-License-Identifier: GPL-3.0-or-later
#include "vantoli_engine.h"

#include "addon_info.h"
#include "guarded.h"

#include "data_folder.h"
#include "typing_store.h"

#include <fcitx/addonmanager.h>
#include <fcitx/inputcontextmanager.h>
#include <fcitx/inputpanel.h>
#include <glib.h>

namespace vantoli::fcitx5 {

// Passes Fcitx's callbacks to the ContextSession of the input context concerned and keeps the
// panel in step with it. The factory makes each session with references to the shared services and
// the event loop, and the panel's entries reach the same sessions through the callbacks given to
// actions_. Work on a session runs inside guarded, here or in the action's handler, so a failure
// gives a fallback instead of an exception in Fcitx. A change of language or settings is followed
// by show_state, because all contexts share one set of actions.
VantoliEngine::VantoliEngine(fcitx::Instance* instance)
    : instance_(instance),
      services_(linuxbase::data_folder()),
      factory_([this](fcitx::InputContext& context) {
          return new ContextSession(context, services_, instance_->eventLoop());
      }),
      actions_(instance->userInterfaceManager(),
               StatusChoices{
                   .switch_language =
                       [this](fcitx::InputContext* context) {
                           if (context == nullptr)
                               return;
                           // No hint by the caret here: the user is looking at the panel, whose
                           // entry changes.
                           session(*context).switch_language(false);
                           show_state(*context);
                       },
                   .choose_typing =
                       [this](fcitx::InputContext* context, std::optional<TypingMode> mode,
                              std::optional<RomanScheme> scheme) {
                           choose_typing(context, mode, scheme);
                       },
                   .open_preferences = [this] { open_preferences(); },
               }) {
    instance_->inputContextManager().registerProperty("vantoliSession", &factory_);
}

// Releases are left unfiltered, so one press is handled once. A failure counts as an unused key
// and the program still receives it.
void VantoliEngine::keyEvent(const fcitx::InputMethodEntry&, fcitx::KeyEvent& event) {
    if (event.isRelease())
        return;
    fcitx::InputContext& context = *event.inputContext();
    // The raw key keeps the modifier states as they came; event.key() gives a normalised form that
    // can drop Shift.
    const fcitx::Key key = event.rawKey();
    const bool used = guarded(false, [&] {
        // The key itself may switch the language, so the state is compared before and after, and
        // the panel is refreshed only on a difference.
        const bool was_on = session(context).nepali_on();
        const bool taken = session(context).key(static_cast<std::uint32_t>(key.sym()),
                                                static_cast<std::uint32_t>(key.states()));
        if (session(context).nepali_on() != was_on)
            show_state(context);
        return taken;
    });
    if (used)
        event.filterAndAccept();
}

void VantoliEngine::activate(const fcitx::InputMethodEntry&, fcitx::InputContextEvent& event) {
    fcitx::InputContext& context = *event.inputContext();
    guarded([&] {
        ContextSession& typing = session(context);
        // This must come before add_to: it may read changed settings, which the entries then show.
        typing.focus_in();
        actions_.add_to(context, typing.nepali_on(), typing.settings());
    });
}

void VantoliEngine::deactivate(const fcitx::InputMethodEntry&, fcitx::InputContextEvent& event) {
    guarded([&] { session(*event.inputContext()).commit_word(); });
}

void VantoliEngine::reset(const fcitx::InputMethodEntry&, fcitx::InputContextEvent& event) {
    guarded([&] {
        // The word is committed first, since that commit would otherwise become the text before
        // the next word just after it was forgotten.
        session(*event.inputContext()).commit_word();
        session(*event.inputContext()).forget_text_before();
    });
}

std::string VantoliEngine::subMode(const fcitx::InputMethodEntry&, fcitx::InputContext& context) {
    return guarded(std::string(), [&] {
        return std::string(session(context).nepali_on() ? "Nepali" : "English");
    });
}

std::string VantoliEngine::subModeLabelImpl(const fcitx::InputMethodEntry&,
                                            fcitx::InputContext& context) {
    return guarded(std::string(),
                   [&] { return std::string(session(context).nepali_on() ? "अ" : "A"); });
}

// Setting the actions' state comes first; the update then has the panel redraw its status area
// from it.
void VantoliEngine::show_state(fcitx::InputContext& context) {
    ContextSession& typing = session(context);
    actions_.show_state(context, typing.nepali_on(), typing.settings());
    context.updateUserInterface(fcitx::UserInterfaceComponent::StatusArea);
}

// The choice is stored for every program; other fields take it up when they get the focus.
void VantoliEngine::choose_typing(fcitx::InputContext* context, std::optional<TypingMode> mode,
                                  std::optional<RomanScheme> scheme) {
    if (context == nullptr)
        return;
    ContextSession& typing = session(*context);
    TypingSettings chosen = typing.settings();
    // An absent value keeps the current one: a click on a mode entry passes no scheme, so only the
    // mode changes. If the result equals the settings in use, nothing is applied or written.
    chosen.mode = mode.value_or(chosen.mode);
    chosen.scheme = scheme.value_or(chosen.scheme);
    if (chosen == typing.settings())
        return;
    // Applied directly, so this context follows the choice even when there is no settings object
    // to store it in.
    typing.use_settings(chosen);
    if (services_.settings) {
        linuxbase::save_typing_settings(services_.settings.get(), chosen);
        // GSettings writes asynchronously; this waits until the pending writes are done.
        g_settings_sync();
    }
    show_state(*context);
}

void VantoliEngine::open_preferences() {
    gchar* argv[] = {const_cast<gchar*>(info::kPreferencesProgram), nullptr};
    g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, nullptr);
}

// The caller takes ownership of the new engine.
fcitx::AddonInstance* VantoliEngineFactory::create(fcitx::AddonManager* manager) {
    return new VantoliEngine(manager->instance());
}

}  // namespace vantoli::fcitx5

// Defines the entry point Fcitx looks up when it loads the shared library.
FCITX_ADDON_FACTORY(vantoli::fcitx5::VantoliEngineFactory)
