// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantoli {

// Reads a character in U+0080..U+009F as the Windows-1252 byte of the same
// value (U+0080 becomes U+20AC, ...). The five bytes Windows-1252 leaves
// undefined, and every other character, come back unchanged.
char32_t windows1252_c1(char32_t c);

}  // namespace vantoli
