// SPDX-License-Identifier: GPL-3.0-or-later
#include "signed_files/version.h"

#include <algorithm>

namespace vantoli::signed_files {
namespace {

// Decimal digits after at most one "+", fitting in 64 bits.
std::optional<std::uint64_t> read_number(std::string_view text) {
    // "+5" reads as 5, while "++5" fails at the second sign and a lone "+" is empty below.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, as unsigned overflow would wrap silently. With value
        // 1844674407370955161, digit 5 still fits and gives the 64-bit maximum, but digit 6 is
        // refused.
        if (value > (UINT64_MAX - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t at = text.find(separator);
        // Empty pieces are kept, so "1..2" gives three and an empty text gives one; the callers
        // refuse them.
        out.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return out;
        text.remove_prefix(at + 1);
    }
}

// Negative, zero or positive as a is lower, equal or higher than b.
int compare_identifiers(std::string_view a, std::string_view b) {
    const std::optional<std::uint64_t> na = read_number(a);
    const std::optional<std::uint64_t> nb = read_number(b);
    // Numbers compare by value, so "9" is lower than "10", which a text comparison would reverse.
    if (na && nb)
        return *na < *nb ? -1 : (*na > *nb ? 1 : 0);
    // A number ranks below an identifier that is not one.
    if (na)
        return -1;
    if (nb)
        return 1;
    return a.compare(b);
}

}  // namespace

std::optional<Version> parse_version(std::string_view text) {
    // Only the first dash separates: "1.2.3-rc-1.2" has the pre-release identifiers "rc-1" and
    // "2".
    const std::size_t dash = text.find('-');
    const std::vector<std::string_view> numbers = split(text.substr(0, dash), '.');
    if (numbers.size() != 3)
        return std::nullopt;
    Version v;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<std::uint64_t> n = read_number(numbers[i]);
        if (!n)
            return std::nullopt;
        v.core[i] = *n;
    }
    if (dash != std::string_view::npos) {
        for (const std::string_view id : split(text.substr(dash + 1), '.')) {
            // This also refuses "1.2.3-", whose pre-release part is one empty piece.
            if (id.empty())
                return std::nullopt;
            v.pre_release.emplace_back(id);
        }
    }
    return v;
}

bool is_newer(const Version& a, const Version& b) {
    if (a.core != b.core)
        return a.core > b.core;
    // With equal numbers, 1.2.0 is newer than 1.2.0-rc, and two plain releases give false.
    if (a.pre_release.empty() || b.pre_release.empty())
        return a.pre_release.empty() && !b.pre_release.empty();
    const std::size_t shared = std::min(a.pre_release.size(), b.pre_release.size());
    for (std::size_t i = 0; i < shared; ++i) {
        const int order = compare_identifiers(a.pre_release[i], b.pre_release[i]);
        if (order != 0)
            return order > 0;
    }
    // All shared identifiers are equal, so the longer list is later: "rc.1" comes after "rc".
    return a.pre_release.size() > b.pre_release.size();
}

}  // namespace vantoli::signed_files
