// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantoli::json {

using Value = nlohmann::ordered_json;

// Parses one JSON text into a document, refusing any object that names a key
// twice (nlohmann's own parser would silently keep the last one) and a leading
// byte-order mark (which is not JSON white space; nlohmann would skip it).
Result<Value> parse_strict(std::string_view text);

// Thrown by Record while a document is mapped onto a record; the parse
// functions catch it and return it as their error text.
struct RecordError {
    std::string message;
};

// Read access to one JSON object with the record rules: a named field must be
// present (exactly once, which parse_strict guarantees) and of the right type;
// fields the record does not ask for are ignored.
//
// A record given `members` may instead come as a JSON array of its values in
// that order; the array may leave off trailing members, which then read as
// absent, but may not have more values than there are members.
class Record {
  public:
    Record(const Value& value, std::string path, std::span<const std::string_view> members = {});

    std::string string(const char* key) const;
    // A string, or nothing when the field is absent or null.
    std::optional<std::string> optional_string(const char* key) const;
    // A non-negative integer that fits the type (never a fraction).
    std::uint64_t unsigned64(const char* key) const;
    std::uint32_t unsigned32(const char* key) const;
    // `true` or `false`; `fallback` when the field is absent (null is an error).
    bool boolean_or(const char* key, bool fallback) const;
    std::vector<Record> array_of_records(const char* key) const;
    // An object whose every member is a string, in document order.
    std::vector<std::pair<std::string, std::string>> string_map(const char* key) const;

  private:
    // The field's value, or null when the record does not give it.
    const Value* find(const char* key) const;
    const Value& field(const char* key) const;
    [[noreturn]] void fail(const std::string& what) const;

    const Value& value_;
    std::string path_;
    std::span<const std::string_view> members_;
};

// Parses `text` and maps the document onto a record with `read`; the first
// failure, of the parse or of the record, gives its description instead.
template <typename Read, typename T = std::invoke_result_t<Read&, const Record&>>
Result<T> read_document(std::string_view text, Read read,
                        std::span<const std::string_view> members = {}) {
    Result<Value> doc = parse_strict(text);
    if (!doc)
        return Result<T>::failed(std::move(doc.error));
    try {
        return {read(Record(*doc.value, "", members)), {}};
    } catch (const RecordError& e) {
        return Result<T>::failed(e.message);
    }
}

}  // namespace vantoli::json
