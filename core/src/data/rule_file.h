// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/internal_error.h"
#include "json/strict_json.h"

#include <functional>
#include <string>
#include <string_view>

namespace vantoli::data {

// Parses one embedded rule file and maps it onto its record with `read`.
// Every failure becomes the internal error "<name> is valid: <description>".
template <typename T>
Result<T> parse_rule_file(std::string_view text, const std::string& name,
                          const std::function<T(const json::Record&)>& read) {
    Result<T> r = json::read_document(text, read);
    if (!r)
        return Result<T>::failed(name + " is valid: " + r.error);
    return r;
}

}  // namespace vantoli::data
