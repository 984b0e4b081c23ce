#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantoli::json {

using Value = nlohmann::ordered_json;

// Parses one JSON text into a document, refusing any object that names a key
// twice (nlohmann's own parser would silently keep the last one).
struct ParseResult {
    std::optional<Value> value;
    std::string error;
};
ParseResult parse_strict(std::string_view text);

// Thrown by Record while a document is mapped onto a record; the parse
// functions catch it and return it as their error text.
struct RecordError {
    std::string message;
};

// Read access to one JSON object with the record rules: a named field must be
// present (exactly once, which parse_strict guarantees) and of the right type;
// fields the record does not ask for are ignored.
class Record {
  public:
    Record(const Value& value, std::string path);

    std::string string(const char* key) const;
    // A string, or nothing when the field is absent or null.
    std::optional<std::string> optional_string(const char* key) const;
    std::vector<Record> array_of_records(const char* key) const;
    // An object whose every member is a string, in document order.
    std::vector<std::pair<std::string, std::string>> string_map(const char* key) const;

  private:
    const Value& field(const char* key) const;
    [[noreturn]] void fail(const std::string& what) const;

    const Value& value_;
    std::string path_;
};

}  // namespace vantoli::json
