// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/typing_settings.h"

namespace vantoli {

// Starts from the defaults, so a missing or unknown mode stays Romanized and a count outside 3 to
// 9 stays 5.
TypingSettings typing_settings_from(const StoredTypingValues& v) {
    TypingSettings s;
    for (TypingMode mode : {TypingMode::Traditional, TypingMode::Preeti}) {
        if (v.mode == stored_number(mode))
            s.mode = mode;
    }
    if (v.scheme == stored_number(RomanScheme::Classic))
        s.scheme = RomanScheme::Classic;
    // An empty optional compares unequal to 0, so an absent value reads as true; space_as_typed
    // needs has_value to read as false.
    s.suggestions = v.suggestions != 0u;
    s.space_as_typed = v.space_as_typed.has_value() && *v.space_as_typed != 0;
    if (v.suggestion_count && *v.suggestion_count >= 3 && *v.suggestion_count <= 9) {
        s.suggestion_count = static_cast<std::uint8_t>(*v.suggestion_count);
    }
    s.learn = v.learn != 0u;
    return s;
}

}  // namespace vantoli
