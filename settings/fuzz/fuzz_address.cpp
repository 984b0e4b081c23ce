// SPDX-License-Identifier: GPL-3.0-or-later
// Crafted addresses through the HTTP stack's address split: nothing may crash,
// and what splits has a host and a path.
#include "fuzz_check.h"

#include "net/address.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantoli;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::optional<net::AddressParts> parts = net::split_address(input);
    if (!parts)
        return 0;
    fuzz::check(!parts->host.empty(), "a split address has a host");
    fuzz::check(parts->path.starts_with('/'), "a split address has a path from its first slash");
    return 0;
}
