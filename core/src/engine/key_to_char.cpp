#include "engine/key_input.h"
#include "engine/virtual_keys.h"

namespace vantoli {

std::optional<char32_t> key_to_char(std::uint16_t key, bool shift, bool caps_lock) {
    if (key == vk::kSpace)
        return U' ';
    if (key >= '0' && key <= '9') {
        static constexpr char32_t kShifted[] = U")!@#$%^&*(";
        return shift ? kShifted[key - '0'] : static_cast<char32_t>(key);
    }
    if (key >= 'A' && key <= 'Z') {
        const bool upper = shift != caps_lock;
        return static_cast<char32_t>(upper ? key : key + 32);
    }
    if (key >= vk::kNumpad0 && key <= vk::kNumpad0 + 9) {
        return static_cast<char32_t>(U'0' + (key - vk::kNumpad0));
    }
    switch (key) {
        case vk::kMultiply:
            return U'*';
        case vk::kAdd:
            return U'+';
        case vk::kSubtract:
            return U'-';
        case vk::kDecimal:
            return U'.';
        case vk::kDivide:
            return U'/';
        case vk::kOem1:
            return shift ? U':' : U';';
        case vk::kOemPlus:
            return shift ? U'+' : U'=';
        case vk::kOemComma:
            return shift ? U'<' : U',';
        case vk::kOemMinus:
            return shift ? U'_' : U'-';
        case vk::kOemPeriod:
            return shift ? U'>' : U'.';
        case vk::kOem2:
            return shift ? U'?' : U'/';
        case vk::kOem3:
            return shift ? U'~' : U'`';
        case vk::kOem4:
            return shift ? U'{' : U'[';
        case vk::kOem5:
            return shift ? U'|' : U'\\';
        case vk::kOem6:
            return shift ? U'}' : U']';
        case vk::kOem7:
            return shift ? U'"' : U'\'';
        default:
            return std::nullopt;
    }
}

}  // namespace vantoli
