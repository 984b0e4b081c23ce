#pragma once

#include <string>
#include <string_view>

namespace vantoli {

// Text typed with the Preeti key habits (or decoded from a Preeti document) to
// proper Unicode Devanagari in NFC. Never fails.
std::string preeti_to_unicode(std::string_view text);

}  // namespace vantoli
