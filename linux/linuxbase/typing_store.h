// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gobject_ref.h"

#include "typing/typing_settings.h"

#include <gio/gio.h>

// The six typing settings in GSettings, with the same meanings, ranges and
// read rules as the Windows registry values.
namespace vantoli::linuxbase {

inline constexpr char kSchemaId[] = "org.freedesktop.ibus.engine.vantoli";
inline constexpr char kModeKey[] = "mode";
inline constexpr char kSchemeKey[] = "scheme";
inline constexpr char kSuggestionsKey[] = "suggestions";
inline constexpr char kSpaceAsTypedKey[] = "space-as-typed";
inline constexpr char kSuggestionCountKey[] = "suggestion-count";
inline constexpr char kLearnKey[] = "learn";

// The settings object of the schema, or none when the schema is not installed
// (a reader then works with the defaults).
GRef<GSettings> open_typing_settings();

// Reads the six keys. GSettings gives each in its schema's type (a stored
// value of another type reads as the schema's default); the numbers then
// follow the usual range rules (a count of 10 reads as 5).
TypingSettings load_typing_settings(GSettings* settings);
// Writes all six keys at once, as the Windows settings program does.
void save_typing_settings(GSettings* settings, const TypingSettings& typing);

}  // namespace vantoli::linuxbase
