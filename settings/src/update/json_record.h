#pragma once

#include "data/strict_json.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The web site's records: a JSON object whose named members are read and the
// rest ignored, or a JSON array of the members' values in their fixed order.
// Duplicate members are refused by the strict parser; null is never a value.
namespace vantoli::update {

enum class FieldType { String, Unsigned32, Unsigned64, Boolean };

struct FieldRule {
    std::string_view name;
    FieldType type;
    bool required = true;
};

struct FieldValue {
    std::string text;
    std::uint64_t number = 0;
    bool flag = false;
    bool present = false;
};

// One JSON value with only JSON white space around it.
std::optional<json::Value> parse_json_text(std::string_view text);

// The members in the order of `fields`, or none when the text is not such a
// record. An array must give every required member and may leave off only
// trailing optional ones.
std::optional<std::vector<FieldValue>> read_record(std::string_view text,
                                                   std::initializer_list<FieldRule> fields);

}  // namespace vantoli::update
