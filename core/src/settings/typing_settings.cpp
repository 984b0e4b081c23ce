/*
 * Builds usable settings from stored numbers, replacing unusable values instead of reporting them.
 */
#include "settings/typing_settings.h"

namespace vantoli {

TypingSettings typing_settings_from(const StoredTypingValues& v) {
    TypingSettings s;
    if (v.mode == 1u || v.mode == 2u)
        s.mode = static_cast<std::uint8_t>(*v.mode);
    s.scheme = v.scheme == 1u ? 1 : 0;
    s.suggestions = v.suggestions != 0u;
    // The has_value test matters: an empty optional compares unequal to 0 and would turn this on.
    s.space_as_typed = v.space_as_typed.has_value() && *v.space_as_typed != 0;
    if (v.suggestion_count && *v.suggestion_count >= 3 && *v.suggestion_count <= 9) {
        s.suggestion_count = static_cast<std::uint8_t>(*v.suggestion_count);
    }
    s.learn = v.learn != 0u;
    return s;
}

}  // namespace vantoli
