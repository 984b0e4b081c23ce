/*
 * Turns a JSON text into field values that stand in the order of the caller's rules. read_record
 * parses the text through parse_json_text, finds each member by name in an object or by position
 * in an array, and hands it to read_field, which checks its type. A single wrong type or missing
 * required member refuses the whole record.
 */
#include "update/json_record.h"

#include <limits>

namespace vantoli::update {
namespace {

std::optional<FieldValue> read_field(const json::Value& v, FieldType type) {
    FieldValue out;
    // Set for a value that was really there; an absent optional field is added as a default
    // FieldValue and keeps present false.
    out.present = true;
    switch (type) {
        case FieldType::String:
            if (!v.is_string())
                return std::nullopt;
            out.text = v.get<std::string>();
            return out;
        case FieldType::Boolean:
            if (!v.is_boolean())
                return std::nullopt;
            out.flag = v.get<bool>();
            return out;
        case FieldType::Unsigned32:
        case FieldType::Unsigned64:
            // The parser gives non-negative integers as unsigned; negative ones
            // and fractions come as other number kinds, too large ones as floats.
            if (!v.is_number_unsigned())
                return std::nullopt;
            out.number = v.get<std::uint64_t>();
            // 4294967295 passes as Unsigned32, while 4294967296 is refused instead of being cut
            // down to 0.
            if (type == FieldType::Unsigned32 &&
                out.number > std::numeric_limits<std::uint32_t>::max())
                return std::nullopt;
            return out;
    }
    return std::nullopt;
}

}  // namespace

std::optional<json::Value> parse_json_text(std::string_view text) {
    // The parser would skip a byte-order mark, which is not JSON white space.
    if (text.starts_with("\xEF\xBB\xBF"))
        return std::nullopt;
    json::ParseResult doc = json::parse_strict(text);
    return std::move(doc.value);
}

std::optional<std::vector<FieldValue>> read_record(std::string_view text,
                                                   std::initializer_list<FieldRule> fields) {
    const std::optional<json::Value> doc = parse_json_text(text);
    if (!doc)
        return std::nullopt;
    const json::Value& root = *doc;
    std::vector<FieldValue> out;
    out.reserve(fields.size());
    if (root.is_object()) {
        for (const FieldRule& rule : fields) {
            const auto it = root.find(std::string(rule.name));
            if (it == root.end()) {
                // A member given as null is found, so it goes on to read_field and refuses the
                // record even when it is optional.
                if (rule.required)
                    return std::nullopt;
                // The blank entry keeps out[i] in step with the i-th rule, which callers need to
                // read the fields by position.
                out.emplace_back();
                continue;
            }
            std::optional<FieldValue> value = read_field(*it, rule.type);
            if (!value)
                return std::nullopt;
            out.push_back(std::move(*value));
        }
        return out;
    }
    // Surplus array elements are refused, unlike unknown object members: with three rules, four
    // elements fail, and two leave the third rule to its required flag.
    if (!root.is_array() || root.size() > fields.size())
        return std::nullopt;
    std::size_t i = 0;
    for (const FieldRule& rule : fields) {
        if (i >= root.size()) {
            if (rule.required)
                return std::nullopt;
            out.emplace_back();
            continue;
        }
        std::optional<FieldValue> value = read_field(root[i++], rule.type);
        if (!value)
            return std::nullopt;
        out.push_back(std::move(*value));
    }
    return out;
}

}  // namespace vantoli::update
