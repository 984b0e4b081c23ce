// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantoli {

enum class KeyKind { Loose, Strict };

// The Roman spelling a typist would write for a Devanagari word.
std::string derive_spelling(std::string_view word);
// The matching key of a Roman text: loose keys treat long and short vowels alike,
// strict keys keep long vowels as "A", "I", "U".
std::string spelling_key(std::string_view roman, KeyKind kind);
// The key with "ai"/"au"-like vowel pairs folded into "E"/"O".
std::string pair_variant(std::string_view key);

}  // namespace vantoli
