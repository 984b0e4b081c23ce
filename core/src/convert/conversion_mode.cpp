#include "convert/conversion_mode.h"

namespace vantoli::convert {

const NamedMode* find_conversion_mode(std::string_view name) {
    for (const NamedMode& entry : kConversionModes) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

std::string conversion_mode_names() {
    std::string out;
    for (std::size_t i = 0; i < kConversionModes.size(); ++i) {
        if (i > 0)
            out += i + 1 == kConversionModes.size() ? " or " : ", ";
        out += kConversionModes[i].name;
    }
    return out;
}

}  // namespace vantoli::convert
