// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/packed_numbers.h"

namespace vantoli {
namespace {

// Turns a table of numbers into a string of bytes and back. pack writes each number as its step
// from the one before, and unpack_numbers adds the steps up again; both start from 0. The bytes
// hold no count, so the caller has to keep it and pass it back.
template <class T>
std::string pack(std::span<const T> values) {
    std::string out;
    out.reserve(values.size() * 2);
    std::int64_t previous = 0;
    for (const T value : values) {
        const std::int64_t difference = static_cast<std::int64_t>(value) - previous;
        previous = value;
        // The lowest bit carries the sign: 5 then 3 gives differences 5 and -2, written as 10 and
        // 3.
        auto zigzag =
            static_cast<std::uint64_t>(difference < 0 ? ~(difference * 2) : difference * 2);
        while (zigzag >= 0x80) {
            out.push_back(static_cast<char>((zigzag & 0x7f) | 0x80));
            zigzag >>= 7;
        }
        out.push_back(static_cast<char>(zigzag));
    }
    return out;
}

}  // namespace

std::string pack_numbers(std::span<const std::uint32_t> values) {
    return pack(values);
}

std::string pack_numbers(std::span<const std::uint8_t> values) {
    return pack(values);
}

template <class T>
std::vector<T> unpack_numbers(std::string_view packed, std::size_t count) {
    std::vector<T> values;
    values.reserve(count);
    std::size_t at = 0;
    std::uint64_t previous = 0;  // unsigned: a damaged table wraps around
    while (values.size() < count) {
        std::uint64_t zigzag = 0;
        // The shift stays below 64, as a wider one would be undefined. With no bytes left zigzag
        // stays 0, which adds nothing.
        for (int shift = 0; at < packed.size() && shift < 64; shift += 7) {
            const auto byte = static_cast<unsigned char>(packed[at++]);
            zigzag |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (byte < 0x80)
                break;
        }
        previous += (zigzag & 1) != 0 ? ~(zigzag >> 1) : zigzag >> 1;
        values.push_back(static_cast<T>(previous));
    }
    return values;
}

template std::vector<std::uint32_t> unpack_numbers(std::string_view, std::size_t);
template std::vector<std::uint8_t> unpack_numbers(std::string_view, std::size_t);

}  // namespace vantoli
