// SPDX-License-Identifier: GPL-3.0-or-later
#include "keystrokes.h"

#include <stdexcept>
#include <string>

namespace vantoli::bench {

// Looks up one US key per byte of the text, adding kModShift where the key needs it; a byte
// without a key throws, so no press is silently lost.
std::vector<KeyInput> keystrokes(std::string_view text, TypingMode mode) {
    std::vector<KeyInput> keys;
    keys.reserve(text.size());
    for (char c : text) {
        const std::optional<UsKey> k = us_key_for(static_cast<unsigned char>(c));
        if (!k)
            throw std::invalid_argument(std::string("no US key types '") + c + "'");
        keys.push_back({mode, k->virtual_key, k->shift ? kModShift : 0u, true});
    }
    return keys;
}

}  // namespace vantoli::bench
