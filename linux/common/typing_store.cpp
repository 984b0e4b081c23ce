/*
 * Carries the typing settings between GSettings and TypingSettings. Loading reads each key as an
 * optional number and hands the six together to typing_settings_from(); saving writes them as one
 * delayed change. open_typing_settings() gives an empty reference when the schema is not
 * installed, and the other two accept that null: loading then gives default settings and saving
 * does nothing.
 */
#include "typing_store.h"

#include <optional>

namespace vantoli::linuxbase {
namespace {

// A boolean becomes 1 or 0, so both kinds of key share one stored form; a value of another type
// gives none. The variant belongs to the caller, hence the unref.
std::optional<std::uint32_t> read_number(GSettings* settings, const char* key) {
    GVariant* value = g_settings_get_value(settings, key);
    std::optional<std::uint32_t> number;
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32))
        number = g_variant_get_uint32(value);
    else if (g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN))
        number = g_variant_get_boolean(value) ? 1u : 0u;
    g_variant_unref(value);
    return number;
}

}  // namespace

GRef<GSettings> open_typing_settings() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr)
        return {};
    // Looked up first because g_settings_new() aborts the program when the schema is missing.
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, kSchemaId, TRUE);
    if (schema == nullptr)
        return {};
    g_settings_schema_unref(schema);
    return GRef<GSettings>::adopt(g_settings_new(kSchemaId));
}

TypingSettings load_typing_settings(GSettings* settings) {
    if (settings == nullptr)
        return {};
    StoredTypingValues stored;
    stored.mode = read_number(settings, kModeKey);
    stored.scheme = read_number(settings, kSchemeKey);
    stored.suggestions = read_number(settings, kSuggestionsKey);
    stored.space_as_typed = read_number(settings, kSpaceAsTypedKey);
    stored.suggestion_count = read_number(settings, kSuggestionCountKey);
    stored.learn = read_number(settings, kLearnKey);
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
    // The object stays in delay mode after this, so a later write through it needs an apply too.
    g_settings_apply(settings);
    g_settings_revert(settings);
}

}  // namespace vantoli::linuxbase
