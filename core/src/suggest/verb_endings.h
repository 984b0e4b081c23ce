// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/word_endings.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantoli {

// How a verb's root meets its endings. The data knows a verb by its
// infinitive: a consonant root ends in ्नु (गर्नु: गर्छ, गरेको), a root in -आउ
// ends in ाउनु (बनाउनु: बनाउँछ, बनाएको).
enum class VerbRoot : unsigned char { Consonant, Aau };

// An inflection of a verb, written as it follows the root: after a consonant
// root the text follows the root's last consonant (्छ, ेको), after an -आउ root
// it follows the ा (उँछ, एको). `ending.typed` are the casual spellings of the
// letters after the root as people type it ("gar" + "chha", "bana" + "eko").
struct VerbEnding {
    WordEnding ending;
    VerbRoot root;
};

// Every verb ending, the most used first within each kind of root.
std::span<const VerbEnding> verb_endings();

// The letters typed after a root's own letters that spell its infinitive:
// "gar" + "nu", "bana" + "unu".
std::string_view infinitive_letters(VerbRoot root);

// Whether `letters` may be a root of that kind as people type it: a consonant
// root ends in a consonant letter ("gar", "bhan"), an -आउ root in the "a" of
// its ा ("bana", "pa").
bool may_type_root(std::string_view letters, VerbRoot root);

// The form of the verb whose infinitive is `infinitive` with `ending`, or
// none when the word is not an infinitive of the ending's kind of root.
std::optional<std::string> verb_form(std::string_view infinitive, const VerbEnding& ending);

}  // namespace vantoli
