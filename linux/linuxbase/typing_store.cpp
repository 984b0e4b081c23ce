// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing_store.h"

#include <cstdint>

namespace vantoli::linuxbase {
namespace {

// Moves the six typing settings between GSettings and TypingSettings. Loading gathers raw numbers,
// with flags as 0 or 1, into StoredTypingValues and leaves it to typing_settings_from to make
// settings of them; saving turns the mode and the scheme into numbers with stored_number. A null
// settings object is accepted on both sides: loading then returns default settings and saving does
// nothing.
std::uint32_t read_flag(GSettings* settings, const char* key) {
    return g_settings_get_boolean(settings, key) ? 1u : 0u;
}

}  // namespace

GRef<GSettings> open_typing_settings() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr)
        return {};
    // g_settings_new aborts the program when the schema is missing, so the schema is looked up
    // first; TRUE searches the parent sources too.
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, kSchemaId, TRUE);
    if (schema == nullptr)
        return {};
    // The lookup handed over a reference, and only the schema's existence mattered.
    g_settings_schema_unref(schema);
    return GRef<GSettings>::adopt(g_settings_new(kSchemaId));
}

TypingSettings load_typing_settings(GSettings* settings) {
    if (settings == nullptr)
        return {};
    StoredTypingValues stored;
    stored.mode = g_settings_get_uint(settings, kModeKey);
    stored.scheme = g_settings_get_uint(settings, kSchemeKey);
    stored.suggestions = read_flag(settings, kSuggestionsKey);
    stored.space_as_typed = read_flag(settings, kSpaceAsTypedKey);
    stored.suggestion_count = g_settings_get_uint(settings, kSuggestionCountKey);
    stored.learn = read_flag(settings, kLearnKey);
    return typing_settings_from(stored);
}

void save_typing_settings(GSettings* settings, const TypingSettings& typing) {
    if (settings == nullptr)
        return;
    // One change for all six, so a reader never sees half of a save.
    g_settings_delay(settings);
    g_settings_set_uint(settings, kModeKey, stored_number(typing.mode));
    g_settings_set_uint(settings, kSchemeKey, stored_number(typing.scheme));
    g_settings_set_boolean(settings, kSuggestionsKey, typing.suggestions);
    g_settings_set_boolean(settings, kSpaceAsTypedKey, typing.space_as_typed);
    g_settings_set_uint(settings, kSuggestionCountKey, typing.suggestion_count);
    g_settings_set_boolean(settings, kLearnKey, typing.learn);
    // Until this call the new values wait inside the settings object.
    g_settings_apply(settings);
}

}  // namespace vantoli::linuxbase
