// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/typing_settings_page.h"

#include "app/control_ids.h"
#include "app/learned_words.h"
#include "app/updates_page.h"
#include "store/settings_write.h"

#include <algorithm>
#include <array>

namespace vantoli::app {
namespace {

// Moves the typing settings between the window's state, its controls and the store. A click on a
// listed control reads all the controls into a new settings value, keeps and saves it, then shows
// it again, so that the states depending on other choices follow. The controls are thus the source
// of truth on a click, and the stored state is the source when the settings are shown.
constexpr std::array kTypingSettingControls = {
    id::kRomanized, id::kTraditional,     id::kPreeti,     id::kStandard,
    id::kClassic,   id::kShowSuggestions, id::kSpaceFirst, id::kSpaceAsTyped,
    id::kCount3,    id::kCount5,          id::kCount9,     id::kLearn};

}  // namespace

bool is_typing_setting_control(std::uint16_t id) {
    return std::ranges::find(kTypingSettingControls, id) != kTypingSettingControls.end();
}

void show_typing_settings(const SettingsWindowState& state) {
    const TypingSettings& s = state.typing;
    const bool romanized = s.mode == TypingMode::Romanized;
    set_checked(state, id::kRomanized, romanized);
    set_checked(state, id::kTraditional, s.mode == TypingMode::Traditional);
    set_checked(state, id::kPreeti, s.mode == TypingMode::Preeti);
    // Any scheme other than Classic checks Standard, so one of the two is checked whatever the
    // state holds.
    set_checked(state, id::kStandard, s.scheme != RomanScheme::Classic);
    set_checked(state, id::kClassic, s.scheme == RomanScheme::Classic);
    set_checked(state, id::kShowSuggestions, s.suggestions);
    set_checked(state, id::kSpaceFirst, !s.space_as_typed);
    set_checked(state, id::kSpaceAsTyped, s.space_as_typed);
    // The three ranges cover every count without overlap: 2 shows as 3, 4 as 5 and 12 as 9. The
    // state keeps its own number until a click reads the controls back.
    set_checked(state, id::kCount3, s.suggestion_count <= 3);
    set_checked(state, id::kCount5, s.suggestion_count >= 4 && s.suggestion_count <= 8);
    set_checked(state, id::kCount9, s.suggestion_count >= 9);
    set_checked(state, id::kLearn, s.learn);

    set_control_text(state, id::kSuggestionsNote,
                     romanized ? "" : "Suggestions are for Romanized typing (Typing page).");

    // These follow the suggestions switch alone; in another typing mode they stay enabled and only
    // the note above them changes.
    for (std::uint16_t option :
         {id::kSpaceFirst, id::kSpaceAsTyped, id::kCount3, id::kCount5, id::kCount9})
        set_enabled(state, option, s.suggestions);
    set_enabled(state, id::kStandard, romanized);
    set_enabled(state, id::kClassic, romanized);

    refresh_learned_count(state);
    refresh_updates_page(state);
}

TypingSettings typing_settings_from_controls(const SettingsWindowState& state) {
    TypingSettings s;
    // With neither of the other modes checked, the result is Romanized; scheme and count likewise
    // fall back to Standard and 5.
    s.mode = is_checked(state, id::kTraditional) ? TypingMode::Traditional
             : is_checked(state, id::kPreeti)    ? TypingMode::Preeti
                                                 : TypingMode::Romanized;
    s.scheme = is_checked(state, id::kClassic) ? RomanScheme::Classic : RomanScheme::Standard;
    s.suggestions = is_checked(state, id::kShowSuggestions);
    s.space_as_typed = is_checked(state, id::kSpaceAsTyped);
    s.suggestion_count = is_checked(state, id::kCount3)   ? 3
                         : is_checked(state, id::kCount9) ? 9
                                                          : 5;
    s.learn = is_checked(state, id::kLearn);
    return s;
}

// The state is replaced before it is shown, since show_typing_settings works from the state and
// would otherwise put the old choices back.
void on_typing_setting_clicked(SettingsWindowState& state) {
    state.typing = typing_settings_from_controls(state);
    store::save_typing_settings(state.typing);
    show_typing_settings(state);
}

}  // namespace vantoli::app
