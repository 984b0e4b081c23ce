// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_actions.h"

#include "guarded.h"

#include <string>
#include <utility>

namespace vantoli::fcitx5 {
namespace {

// Builds one set of panel actions, registers each with Fcitx under a fixed name, and shows them
// with the state of one input context at a time. A click goes through on_activate to a callback in
// StatusChoices; the resulting state comes back when the owner calls show_state. The tables below,
// the action arrays and the enums are tied by position: row i labels action i, which is cast to
// enum value i on a click.
struct Entry {
    const char* name;
    const char* label;
};

// The row order must follow the numbers of TypingMode, and the row count the size of modes_.
// Swapping two rows would make an entry choose a mode other than the one its label names.
constexpr Entry kModes[] = {
    {"vantoli-mode-romanized", "Romanized: type by sound (namaste → नमस्ते)"},
    {"vantoli-mode-traditional", "Traditional layout (k → प)"},
    {"vantoli-mode-preeti", "Preeti layout (wd{ → धर्म)"},
};
constexpr Entry kSchemes[] = {
    {"vantoli-scheme-standard", "Standard spelling (kaaThmaaDauM → काठमाडौं)"},
    {"vantoli-scheme-classic", "Classic spelling (ha* → हं)"},
};

// The handler is copied into the connection, so it may outlive the caller's scope, but what it
// captures by pointer must live as long as the action. An exception from it stops in guarded and
// does not reach Fcitx.
template <typename Handler>
void on_activate(fcitx::SimpleAction& action, Handler handler) {
    action.connect<fcitx::SimpleAction::Activated>(
        [handler](fcitx::InputContext* context) { guarded([&] { handler(context); }); });
}

// The check mark is set on the shared action, not per context, so it has to be set again for each
// context shown. An unchanged mark returns early and sends the panel no update.
void set_checked(fcitx::SimpleAction& action, bool checked, fcitx::InputContext& context) {
    if (action.isChecked(&context) == checked)
        return;
    action.setChecked(checked);
    action.update(&context);
}

}  // namespace

StatusActions::StatusActions(fcitx::UserInterfaceManager& manager, StatusChoices choices)
    : choices_(std::move(choices)) {
    input_mode_.setShortText("Nepali");
    input_mode_.setLongText("Switch between Nepali and English (Ctrl+G)");
    input_mode_.setIcon("vantoli");
    on_activate(input_mode_,
                [this](fcitx::InputContext* context) { choices_.switch_language(context); });
    manager.registerAction("vantoli-input-mode", &input_mode_);

    mode_.setShortText("Typing mode");
    for (std::size_t i = 0; i < modes_.size(); ++i) {
        modes_[i].setShortText(kModes[i].label);
        modes_[i].setCheckable(true);
        // Passing nullopt for the scheme leaves the spelling as it is; only the mode is asked for.
        // The index is captured by value because the loop variable is gone when the click comes.
        on_activate(modes_[i], [this, i](fcitx::InputContext* context) {
            choices_.choose_typing(context, static_cast<TypingMode>(i), std::nullopt);
        });
        manager.registerAction(kModes[i].name, &modes_[i]);
        mode_menu_.addAction(&modes_[i]);
    }
    mode_.setMenu(&mode_menu_);
    manager.registerAction("vantoli-mode", &mode_);

    scheme_.setShortText("Romanized spelling");
    for (std::size_t i = 0; i < schemes_.size(); ++i) {
        schemes_[i].setShortText(kSchemes[i].label);
        schemes_[i].setCheckable(true);
        on_activate(schemes_[i], [this, i](fcitx::InputContext* context) {
            choices_.choose_typing(context, std::nullopt, static_cast<RomanScheme>(i));
        });
        manager.registerAction(kSchemes[i].name, &schemes_[i]);
        scheme_menu_.addAction(&schemes_[i]);
    }
    scheme_.setMenu(&scheme_menu_);
    manager.registerAction("vantoli-scheme", &scheme_);

    preferences_.setShortText("Preferences…");
    preferences_.setIcon("preferences-system");
    on_activate(preferences_, [this](fcitx::InputContext*) { choices_.open_preferences(); });
    manager.registerAction("vantoli-preferences", &preferences_);
}

void StatusActions::add_to(fcitx::InputContext& context, bool nepali_on,
                           const TypingSettings& typing) {
    fcitx::StatusArea& area = context.statusArea();
    // Each focus adds them again: the group is made afresh, never doubled.
    area.clearGroup(fcitx::StatusGroup::InputMethod);
    area.addAction(fcitx::StatusGroup::InputMethod, &input_mode_);
    area.addAction(fcitx::StatusGroup::InputMethod, &mode_);
    area.addAction(fcitx::StatusGroup::InputMethod, &scheme_);
    area.addAction(fcitx::StatusGroup::InputMethod, &preferences_);
    // The actions may still carry the labels and marks of the context shown before.
    show_state(context, nepali_on, typing);
}

void StatusActions::show_state(fcitx::InputContext& context, bool nepali_on,
                               const TypingSettings& typing) {
    const std::string label = nepali_on ? "Nepali" : "English";
    if (input_mode_.shortText(&context) != label) {
        input_mode_.setShortText(label);
        input_mode_.update(&context);
    }
    for (std::size_t i = 0; i < modes_.size(); ++i)
        set_checked(modes_[i], i == stored_number(typing.mode), context);
    for (std::size_t i = 0; i < schemes_.size(); ++i)
        set_checked(schemes_[i], i == stored_number(typing.scheme), context);
}

}  // namespace vantoli::fcitx5
