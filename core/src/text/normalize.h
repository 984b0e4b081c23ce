#pragma once

#include <string>
#include <string_view>

namespace vantoli {

// Unicode Normalization Form C. Text that is not valid UTF-8 is returned as it is.
std::string to_nfc(std::string_view text);

}  // namespace vantoli
