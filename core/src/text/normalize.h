// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantoli {

// Unicode Normalization Form C. Text that is not valid UTF-8 is returned as it is.
std::string to_nfc(std::string_view text);

// A quick check: true only when the text is certainly in Normalization Form C
// already (ASCII always is), so that normalizing it would change nothing. False
// means "perhaps not", never "certainly not".
bool is_plainly_nfc(std::string_view text);
// The combining class of `c` as the quick check sees it, or -1 when
// composition may change it wherever it stands.
int nfc_quick_class(char32_t c);

// Appends `text` to `out` as UTF-8 in Normalization Form C: encoded and
// checked in one pass, and normalized only when the check is unsure.
void append_nfc_utf8(std::string& out, std::u32string_view text);

}  // namespace vantoli
