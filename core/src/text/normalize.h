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
// The same for code points, which spares a converter that has them decoding
// its own output again.
bool is_plainly_nfc(std::u32string_view text);

}  // namespace vantoli
