#include "keystrokes.h"

#include "engine/virtual_keys.h"

#include <stdexcept>
#include <string>

namespace vantoli::bench {
namespace {

struct Key {
    std::uint16_t virtual_key;
    bool shift;
};

// The reverse of the engine's US keyboard reading, for printable ASCII.
Key key_for(char c) {
    if (c >= 'a' && c <= 'z')
        return {static_cast<std::uint16_t>(c - 'a' + 'A'), false};
    if (c >= 'A' && c <= 'Z')
        return {static_cast<std::uint16_t>(c), true};
    if (c >= '0' && c <= '9')
        return {static_cast<std::uint16_t>(c), false};
    constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";
    if (const auto i = kShiftedDigits.find(c); i != std::string_view::npos) {
        return {static_cast<std::uint16_t>('0' + i), true};
    }
    struct Punct {
        char plain, shifted;
        std::uint16_t virtual_key;
    };
    static constexpr Punct kPunct[] = {
        {';', ':', vk::kOem1},     {'=', '+', vk::kOemPlus},   {',', '<', vk::kOemComma},
        {'-', '_', vk::kOemMinus}, {'.', '>', vk::kOemPeriod}, {'/', '?', vk::kOem2},
        {'`', '~', vk::kOem3},     {'[', '{', vk::kOem4},      {'\\', '|', vk::kOem5},
        {']', '}', vk::kOem6},     {'\'', '"', vk::kOem7},     {' ', ' ', vk::kSpace},
    };
    for (const Punct& p : kPunct) {
        if (c == p.plain)
            return {p.virtual_key, false};
        if (c == p.shifted)
            return {p.virtual_key, true};
    }
    throw std::invalid_argument(std::string("no US key types '") + c + "'");
}

}  // namespace

std::vector<KeyInput> keystrokes(std::string_view text, std::uint8_t mode) {
    std::vector<KeyInput> keys;
    keys.reserve(text.size());
    for (char c : text) {
        const Key k = key_for(c);
        keys.push_back({mode, k.virtual_key, k.shift ? kModShift : 0u, true});
    }
    return keys;
}

}  // namespace vantoli::bench
