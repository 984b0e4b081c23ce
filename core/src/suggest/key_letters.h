// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantoli {

// The vowel letters of spelling keys: the short vowels, "E" and "O" for the
// vowel pairs, and the long vowels of strict keys.
constexpr bool is_key_vowel(char c) {
    switch (c) {
        case 'A':
        case 'E':
        case 'I':
        case 'O':
        case 'U':
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
            return true;
        default:
            return false;
    }
}

}  // namespace vantoli
