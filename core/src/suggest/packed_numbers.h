// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantoli {

// A compact form of a table of numbers for programs that are downloaded (the
// page): each number as its difference from the one before, zigzag-encoded
// and written in 7-bit groups, so that the mostly ascending tables of the word
// index take a fraction of their fixed-width size and compress better too.
std::string pack_numbers(std::span<const std::uint32_t> values);
std::string pack_numbers(std::span<const std::uint8_t> values);

// The `count` numbers of `packed`. Numbers past the end of a cut-off `packed`
// repeat the last one and a value beyond T keeps its low bits: a damaged table
// gives wrong words, never a read outside it.
template <class T>
std::vector<T> unpack_numbers(std::string_view packed, std::size_t count);

extern template std::vector<std::uint32_t> unpack_numbers(std::string_view, std::size_t);
extern template std::vector<std::uint8_t> unpack_numbers(std::string_view, std::size_t);

}  // namespace vantoli
