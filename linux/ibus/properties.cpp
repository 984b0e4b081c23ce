// SPDX-License-Identifier: GPL-3.0-or-later
#include "properties.h"

#include <string>

namespace vantoli::ibus {
namespace {

// Builds the engine's panel menu once and then keeps it in step with the typing state. The two
// entry tables serve both directions: the constructor makes radio properties from them, and
// property_choice turns an activated entry's key back into a mode or scheme by its position.
// show_state alters the property objects in place and sends the panel only the groups or entries
// whose stored state differs, so the objects themselves are the record of what was last set.
struct RadioEntry {
    const char* key;
    const char* label;
};

// The position is the value: property_choice casts the index to TypingMode, and show_state checks
// the entry at stored_number(typing.mode). Reordering the entries, or inserting one before the
// end, would change what each means.
constexpr RadioEntry kModes[] = {
    {"mode.romanized", "Romanized: type by sound (namaste → नमस्ते)"},
    {"mode.traditional", "Traditional layout (k → प)"},
    {"mode.preeti", "Preeti layout (wd{ → धर्म)"},
};
// The same rule ties these positions to the values of RomanScheme.
constexpr RadioEntry kSchemes[] = {
    {"scheme.standard", "Standard spelling (kaaThmaaDauM → काठमाडौं)"},
    {"scheme.classic", "Classic spelling (ha* → हं)"},
};

IBusText* text(const char* s) {
    return ibus_text_new_from_string(s);
}

// The new property is floating, and the list it is appended to takes it over. It starts unchecked,
// so the first show_state finds a difference and reports the group.
IBusProperty* radio(const RadioEntry& entry) {
    return ibus_property_new(entry.key, PROP_TYPE_RADIO, text(entry.label), nullptr, nullptr, TRUE,
                             TRUE, PROP_STATE_UNCHECKED, nullptr);
}

template <std::size_t N>
linuxbase::GRef<IBusPropList> radio_list(const RadioEntry (&entries)[N]) {
    auto list = linuxbase::GRef<IBusPropList>::adopt(ibus_prop_list_new());
    for (const RadioEntry& entry : entries)
        ibus_prop_list_append(list.get(), radio(entry));
    return list;
}

// Checks the entry at `chosen` and clears the others; true when any changed.
bool check_only(IBusPropList* list, unsigned chosen) {
    bool changed = false;
    // ibus_prop_list_get returns null past the last entry, which ends the loop. The entries stay
    // owned by the list.
    for (guint i = 0; IBusProperty* entry = ibus_prop_list_get(list, i); ++i) {
        // With entry 0 checked and `chosen` 1, entry 0 is cleared, entry 1 is checked and the
        // result is true; a second call changes nothing and returns false. A `chosen` beyond the
        // list clears every entry.
        const IBusPropState want = i == chosen ? PROP_STATE_CHECKED : PROP_STATE_UNCHECKED;
        if (ibus_property_get_state(entry) != want) {
            ibus_property_set_state(entry, want);
            changed = true;
        }
    }
    return changed;
}

void tell_panel(IBusEngine* engine, IBusPropList* list) {
    // The whole group is sent, because a new choice changes two entries, the one cleared and the
    // one checked, and check_only does not say which.
    for (guint i = 0; IBusProperty* entry = ibus_prop_list_get(list, i); ++i)
        ibus_engine_update_property(engine, entry);
}

}  // namespace

EngineProperties::EngineProperties()
    : list_(linuxbase::GRef<IBusPropList>::adopt(ibus_prop_list_new())),
      modes_(radio_list(kModes)),
      schemes_(radio_list(kSchemes)) {
    input_mode_ = linuxbase::GRef<IBusProperty>::adopt(
        ibus_property_new(kInputModeProperty, PROP_TYPE_NORMAL, text("Nepali"), nullptr,
                          text("Switch between Nepali and English (Ctrl+G)"), TRUE, TRUE,
                          PROP_STATE_UNCHECKED, nullptr));
    // The symbol and label start in the Nepali state, so a first show_state with Nepali on sends
    // nothing for this entry.
    ibus_property_set_symbol(input_mode_.get(), text("अ"));
    // The menu refers to the same list object as modes_, so states set later through modes_ are
    // the menu's own; scheme_menu_ and schemes_ work alike.
    mode_menu_ = linuxbase::GRef<IBusProperty>::adopt(
        ibus_property_new("mode", PROP_TYPE_MENU, text("Typing mode"), nullptr, nullptr, TRUE, TRUE,
                          PROP_STATE_UNCHECKED, modes_.get()));
    scheme_menu_ = linuxbase::GRef<IBusProperty>::adopt(
        ibus_property_new("scheme", PROP_TYPE_MENU, text("Romanized spelling"), nullptr, nullptr,
                          TRUE, TRUE, PROP_STATE_UNCHECKED, schemes_.get()));
    ibus_prop_list_append(list_.get(), input_mode_.get());
    ibus_prop_list_append(list_.get(), mode_menu_.get());
    ibus_prop_list_append(list_.get(), scheme_menu_.get());
    ibus_prop_list_append(
        list_.get(), ibus_property_new(kPreferencesProperty, PROP_TYPE_NORMAL, text("Preferences…"),
                                       "preferences-system", nullptr, TRUE, TRUE,
                                       PROP_STATE_UNCHECKED, nullptr));
}

void EngineProperties::show_state(IBusEngine* engine, bool nepali_on,
                                  const TypingSettings& typing) {
    const char* symbol = nepali_on ? "अ" : "A";
    // The symbol alone tells which state was last set, so symbol and label must change together.
    if (std::string(ibus_text_get_text(ibus_property_get_symbol(input_mode_.get()))) != symbol) {
        ibus_property_set_symbol(input_mode_.get(), text(symbol));
        ibus_property_set_label(input_mode_.get(), text(nepali_on ? "Nepali" : "English"));
        ibus_engine_update_property(engine, input_mode_.get());
    }
    if (check_only(modes_.get(), stored_number(typing.mode)))
        tell_panel(engine, modes_.get());
    if (check_only(schemes_.get(), stored_number(typing.scheme)))
        tell_panel(engine, schemes_.get());
    // The spelling scheme matters only to Romanized typing, so its menu is greyed out in the other
    // modes.
    const bool romanized = typing.mode == TypingMode::Romanized;
    if (ibus_property_get_sensitive(scheme_menu_.get()) != romanized) {
        ibus_property_set_sensitive(scheme_menu_.get(), romanized);
        ibus_engine_update_property(engine, scheme_menu_.get());
    }
}

PropertyChoice property_choice(std::string_view name, unsigned state) {
    PropertyChoice choice;
    // A radio group can also report the entry that was switched off; acting on that would choose
    // the mode being left.
    if (state != PROP_STATE_CHECKED)
        return choice;
    // A checked "mode.preeti" matches at index 2 and gives the TypingMode of value 2. A name found
    // in neither table, such as kPreferencesProperty, leaves both fields empty.
    for (std::size_t i = 0; i < std::size(kModes); ++i) {
        if (name == kModes[i].key)
            choice.mode = static_cast<TypingMode>(i);
    }
    for (std::size_t i = 0; i < std::size(kSchemes); ++i) {
        if (name == kSchemes[i].key)
            choice.scheme = static_cast<RomanScheme>(i);
    }
    return choice;
}

}  // namespace vantoli::ibus
