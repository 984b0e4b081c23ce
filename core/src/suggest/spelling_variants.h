// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vantoli {

// Whether `plain`, the scheme's conversion of what was typed, is `word` as a
// casual typist writes it and the scheme then converts it: the same letters
// but for what such a typist leaves unwritten or writes plainly — a long
// vowel written short (ा as the inherent vowel, ी, ू, आ, ई, ऊ), a nasal mark
// or the visarga dropped or the nasal mark written न्, म् or ङ्, a retroflex consonant written as its
// dental, छ as च, श or ष as स, व as ब, क्ष as छ or छ्य, ज्ञ as ग्य, ृ as ्रि, ए as ये, the two vowels of
// आइ or आउ as ऐ or औ ("malai" मलै for मलाई), and an inherent vowel left unwritten, which the scheme
// turns into a virama ("yasko" यस्को for यसको). ठुलो is ठूलो so written, लगि लागि and केहि केही; दाई is
// not दाइ so written (its long vowel was typed), nor भन्ने भने (a consonant more), nor वाक्यहरु बाक्यहरू
// (व typed "w").
bool is_casual_writing(std::string_view plain, std::string_view word);

}  // namespace vantoli
