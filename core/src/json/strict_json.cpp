// SPDX-License-Identifier: GPL-3.0-or-later
#include "json/strict_json.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

namespace vantoli::json {
namespace {

// Builds the document like nlohmann's own DOM parser, but remembers the keys
// of every open object so that a repeated key stops the parse.
class StrictBuilder : public nlohmann::json_sax<Value> {
  public:
    explicit StrictBuilder(Value& root) : root_(root) {}

    bool null() override { return put(nullptr); }
    bool boolean(bool v) override { return put(v); }
    bool number_integer(number_integer_t v) override { return put(v); }
    bool number_unsigned(number_unsigned_t v) override { return put(v); }
    bool number_float(number_float_t v, const string_t&) override { return put(v); }
    bool string(string_t& v) override { return put(v); }
    bool binary(binary_t& v) override { return put(Value::binary(std::move(v))); }

    bool start_object(std::size_t) override {
        // The pointer kept in the frame stays good while the object is open: until end_object()
        // pops it, values go only into this container or ones nested in it, so the parent's
        // storage does not grow and move it.
        Value* object = put_container(Value::object());
        stack_.push_back({object, {}, {}});
        return true;
    }
    bool key(string_t& k) override {
        Frame& frame = stack_.back();
        // The set belongs to one open object, so a name may come back at another depth:
        // {"a":{"a":1}} passes, while {"a":1,"a":2} stops at the second "a". Returning false ends
        // the parse before the second value is read.
        if (!frame.keys.insert(k).second) {
            error = "duplicate key \"" + k + "\"";
            return false;
        }
        // Held until the member's value arrives; put_container() then files the value under it.
        frame.pending_key = k;
        return true;
    }
    bool end_object() override {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        Value* array = put_container(Value::array());
        stack_.push_back({array, {}, {}});
        return true;
    }
    bool end_array() override {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        error = ex.what();
        return false;
    }

    std::string error;

  private:
    struct Frame {
        Value* container;
        // Stays empty for arrays, as does pending_key; both are used only while the container is
        // an object.
        std::set<std::string> keys;
        std::string pending_key;
    };

    template <typename T>
    bool put(T&& v) {
        put_container(Value(std::forward<T>(v)));
        return true;
    }
    // Stores a value where the parse currently stands and returns its final address. For {"a":[1]}
    // the object becomes the root, the array goes in under "a", and 1 is appended to the array.
    // Callers that open a container need the address to push it as the next frame.
    Value* put_container(Value v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Frame& frame = stack_.back();
        if (frame.container->is_array()) {
            frame.container->push_back(std::move(v));
            return &frame.container->back();
        }
        // key() has already refused a repeated name, so this adds a new member and never
        // overwrites one; the ordered document keeps it in the order of the text.
        return &((*frame.container)[frame.pending_key] = std::move(v));
    }

    Value& root_;
    std::vector<Frame> stack_;
};

const char* type_name(const Value& v) {
    return v.type_name();
}

}  // namespace

Result<Value> parse_strict(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        return Result<Value>::failed("a byte-order mark is not JSON");
    Value root;
    StrictBuilder builder(root);
    // The last two arguments make the parser demand the end of the text after the value and refuse
    // comments, so "{} x" is an error.
    const bool ok = Value::sax_parse(text.begin(), text.end(), &builder,
                                     nlohmann::detail::input_format_t::json, true, false);
    if (!ok)
        return Result<Value>::failed(builder.error.empty() ? "invalid JSON" : builder.error);
    return {std::move(root), {}};
}

// Checks the shape at once, so the other methods can rely on an object, or on an array no longer
// than `members`. With two members, [1] is accepted and [1,2,3] throws; without members any array
// throws. The value is held by reference and must outlive the record.
Record::Record(const Value& value, std::string path, std::span<const std::string_view> members)
    : value_(value), path_(std::move(path)), members_(members) {
    if (value_.is_array() && !members_.empty()) {
        if (value_.size() > members_.size()) {
            fail("expected at most " + std::to_string(members_.size()) + " values, found " +
                 std::to_string(value_.size()));
        }
    } else if (!value_.is_object()) {
        fail(std::string("expected an object, found ") + type_name(value_));
    }
}

void Record::fail(const std::string& what) const {
    throw RecordError{(path_.empty() ? std::string("top level") : path_) + ": " + what};
}

// An object is searched by name, an array by the name's position in `members`. With members "a"
// and "b" and the value [5], "a" gives 5 and "b" gives null, because index 1 is past the end. In
// the array form a name outside `members` throws, even for an optional field.
const Value* Record::find(const char* key) const {
    if (value_.is_object()) {
        const auto it = value_.find(key);
        return it == value_.end() ? nullptr : &*it;
    }
    const auto member = std::find(members_.begin(), members_.end(), key);
    if (member == members_.end())
        fail(std::string("field \"") + key + "\" has no place in the array form");
    const auto index = static_cast<std::size_t>(member - members_.begin());
    return index < value_.size() ? &value_[index] : nullptr;
}

// A JSON null counts as present here, so the caller's type check reports it as the wrong type and
// not as missing.
const Value& Record::field(const char* key) const {
    const Value* v = find(key);
    if (v == nullptr)
        fail(std::string("required field \"") + key + "\" is missing");
    return *v;
}

std::string Record::string(const char* key) const {
    const Value& v = field(key);
    if (!v.is_string()) {
        fail(std::string("field \"") + key + "\" must be a string, found " + type_name(v));
    }
    return v.get<std::string>();
}

std::optional<std::string> Record::optional_string(const char* key) const {
    const Value* v = find(key);
    if (v == nullptr || v->is_null())
        return std::nullopt;
    if (!v->is_string()) {
        fail(std::string("field \"") + key + "\" must be a string or null, found " + type_name(*v));
    }
    return v->get<std::string>();
}

std::uint64_t Record::unsigned64(const char* key) const {
    const Value& v = field(key);
    // The parser gives non-negative integers as unsigned; negative ones and
    // fractions come as other number kinds, too large ones as floats.
    if (!v.is_number_unsigned()) {
        fail(std::string("field \"") + key + "\" must be a non-negative integer, found " +
             type_name(v));
    }
    return v.get<std::uint64_t>();
}

std::uint32_t Record::unsigned32(const char* key) const {
    const std::uint64_t n = unsigned64(key);
    // Checked before the cast, which would wrap: 4294967295 passes, but 4294967296 would turn into
    // 0.
    if (n > std::numeric_limits<std::uint32_t>::max())
        fail(std::string("field \"") + key + "\" must fit in 32 bits");
    return static_cast<std::uint32_t>(n);
}

bool Record::boolean_or(const char* key, bool fallback) const {
    const Value* v = find(key);
    if (v == nullptr)
        return fallback;
    if (!v->is_boolean()) {
        fail(std::string("field \"") + key + "\" must be true or false, found " + type_name(*v));
    }
    return v->get<bool>();
}

// Each element becomes a record without `members`, so it must be an object, and the first that is
// not throws. The records refer into the document and do not copy it, so they must not outlive it.
std::vector<Record> Record::array_of_records(const char* key) const {
    const Value& v = field(key);
    if (!v.is_array()) {
        fail(std::string("field \"") + key + "\" must be an array, found " + type_name(v));
    }
    std::vector<Record> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The path grows with the nesting so that an error names its place: inside "a[0]", element
        // 1 of "b" is "a[0].b[1]".
        out.emplace_back(v[i],
                         path_ + (path_.empty() ? "" : ".") + key + "[" + std::to_string(i) + "]");
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> Record::string_map(const char* key) const {
    const Value& v = field(key);
    if (!v.is_object()) {
        fail(std::string("field \"") + key + "\" must be an object, found " + type_name(v));
    }
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(v.size());
    // The first entry that is not a string throws, so a caller never gets part of a map; an empty
    // object gives an empty list.
    for (const auto& [name, text] : v.items()) {
        if (!text.is_string()) {
            fail(std::string("\"") + key + "\" entry \"" + name + "\" must be a string, found " +
                 type_name(text));
        }
        out.emplace_back(name, text.get<std::string>());
    }
    return out;
}

}  // namespace vantoli::json
