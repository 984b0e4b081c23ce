// SPDX-License-Identifier: GPL-3.0-or-later
#include "json/strict_json.h"

#include <gtest/gtest.h>

namespace vantoli::json {
namespace {

// Many JSON readers silently keep one of two values with the same key. Here the whole text is
// refused, also when the repetition is inside nested arrays and objects or when both values are
// null.
TEST(StrictJson, RefusesRepeatedKeysAtAnyDepth) {
    const char* repeated[] = {
        R"({"a": 1, "a": 1})",
        R"({"x": [{"k": 1}, {"k": 2, "k": 3}]})",
        R"([{"o": {"p": null, "p": null}}])",
    };
    for (const char* text : repeated) {
        const Result<Value> r = parse_strict(text);
        EXPECT_FALSE(r.value) << text;
        EXPECT_NE(r.error.find("duplicate key"), std::string::npos) << r.error;
    }
    // The same key in sibling objects is not a repetition.
    const Result<Value> siblings = parse_strict(R"([{"k": 1}, {"k": 2}, {"x": {"k": 3}}])");
    ASSERT_TRUE(siblings.value) << siblings.error;
    EXPECT_EQ((*siblings.value)[2]["x"]["k"], 3);
}

// Covers each kind of JSON value in one document, with an escape that must be decoded to क and
// empty containers that must survive.
TEST(StrictJson, BuildsTheWholeDocument) {
    const Result<Value> r = parse_strict(R"({"s": "\u0915", "n": -2, "u": 7, "f": 1.5, "b": true,
        "z": null, "a": [[], {}, [1, [2]]]})");
    ASSERT_TRUE(r.value) << r.error;
    const Value& v = *r.value;
    EXPECT_EQ(v["s"], "क");
    EXPECT_EQ(v["n"], -2);
    EXPECT_EQ(v["u"], 7u);
    EXPECT_EQ(v["f"], 1.5);
    EXPECT_EQ(v["b"], true);
    EXPECT_TRUE(v["z"].is_null());
    EXPECT_EQ(v["a"].dump(), "[[],{},[1,[2]]]");
    // The document also has the key "a" at its end. A container sorted by key would begin with
    // that one, so finding "s" first shows that the order of the text is used.
    EXPECT_EQ(v.begin().key(), "s") << "document order is kept";
}

TEST(StrictJson, ReportsTheParserDescription) {
    // The literal is cut short, so the error comes from the parser itself, and its description
    // must be passed on.
    const Result<Value> r = parse_strict("{\"a\": tru}");
    EXPECT_FALSE(r.value);
    EXPECT_NE(r.error.find("parse error"), std::string::npos) << r.error;
    EXPECT_FALSE(parse_strict("1 2").value) << "trailing content";
    EXPECT_FALSE(parse_strict("/* c */ 1").value) << "comments are not JSON";
    EXPECT_FALSE(parse_strict("\xEF\xBB\xBF{}").value) << "a byte-order mark is not white space";
    EXPECT_TRUE(parse_strict(" \r\n\t{} ").value);
}

TEST(Record, RequiredFieldsAndTypes) {
    const Value doc = *parse_strict(R"({"s": "x", "n": null, "i": 3, "arr": [{"s": "y"}, 4],
        "m": {"k": "v", "bad": 1}})")
                           .value;
    const Record r(doc, "");
    EXPECT_EQ(r.string("s"), "x");
    // An optional string treats null and a missing field alike, but a value of another type is
    // still an error, as the number in "i" shows further down.
    EXPECT_EQ(r.optional_string("n"), std::nullopt);
    EXPECT_EQ(r.optional_string("absent"), std::nullopt);
    EXPECT_THROW(r.string("absent"), RecordError);
    EXPECT_THROW(r.string("i"), RecordError);
    EXPECT_THROW(r.optional_string("i"), RecordError);
    EXPECT_THROW(r.array_of_records("arr"), RecordError) << "4 is not a record";
    EXPECT_THROW(r.string_map("m"), RecordError);
    // The check above proves that the call throws; this block looks at the message. On its own it
    // would pass without a word if nothing were thrown.
    try {
        r.string_map("m");
    } catch (const RecordError& e) {
        EXPECT_EQ(e.message, "top level: \"m\" entry \"bad\" must be a string, found number");
    }
}

// The numbers sit at the limits: 4294967295 is the largest 32-bit value, 4294967296 is one more
// and needs 64 bits, and 18446744073709551616 is one more than 64 bits can hold.
TEST(Record, NumbersAndFlags) {
    const Value doc = *parse_strict(R"({"u": 4294967295, "wide": 4294967296, "neg": -1,
        "frac": 1.5, "huge": 18446744073709551616, "t": true, "z": null, "s": "1"})")
                           .value;
    const Record r(doc, "");
    EXPECT_EQ(r.unsigned32("u"), 4294967295u);
    EXPECT_EQ(r.unsigned64("wide"), 4294967296u);
    EXPECT_THROW(r.unsigned32("wide"), RecordError);
    // None of these is turned into a number: not the negative one, the fraction, the one that is
    // too large, the digit in a string, the null or the missing field.
    for (const char* bad : {"neg", "frac", "huge", "s", "z", "absent"})
        EXPECT_THROW(r.unsigned64(bad), RecordError) << bad;
    EXPECT_TRUE(r.boolean_or("t", false));
    // The default stands in for a missing field. Unlike optional_string, boolean_or does not
    // accept null in its place.
    EXPECT_TRUE(r.boolean_or("absent", true));
    EXPECT_THROW(r.boolean_or("z", false), RecordError) << "null is not absent";
    EXPECT_THROW(r.boolean_or("s", false), RecordError);
}

// The array form reads the same fields by name, by their place in `members`.
TEST(Record, ReadsTheArrayFormByName) {
    // The order is part of the format: position 0 is "name", 1 is "size" and 2 is "flag". Moving
    // an entry changes how existing arrays are read.
    static constexpr std::string_view kMembers[] = {"name", "size", "flag"};
    // Asks for fields by name and does not know which form the text has, so one reader serves both
    // objects and arrays.
    const auto read = [](const Record& r) {
        return std::make_pair(r.string("name") + "/" + std::to_string(r.unsigned64("size")),
                              r.boolean_or("flag", false));
    };
    const auto full = read_document(R"(["a", 3, true])", read, kMembers);
    ASSERT_TRUE(full.value) << full.error;
    EXPECT_EQ(*full.value, std::make_pair(std::string("a/3"), true));
    EXPECT_EQ(read_document(R"({"flag": true, "size": 3, "name": "a"})", read, kMembers).value,
              full.value);
    const auto short_form = read_document(R"(["a", 3])", read, kMembers);
    // The missing third value counts as an absent "flag", so the default false applies. This works
    // for fields with a default, as the error for "size" below shows.
    ASSERT_TRUE(short_form.value) << "a trailing member may be left off";
    EXPECT_FALSE(short_form.value->second);

    EXPECT_EQ(read_document(R"(["a"])", read, kMembers).error,
              "top level: required field \"size\" is missing");
    // Extra values are an error and are not ignored.
    EXPECT_EQ(read_document(R"(["a", 3, true, 4])", read, kMembers).error,
              "top level: expected at most 3 values, found 4");
    EXPECT_EQ(read_document(R"(["a", "3"])", read, kMembers).error,
              "top level: field \"size\" must be a non-negative integer, found string");
    EXPECT_FALSE(read_document(R"(["a", 3])", read).value) << "no array form without members";
}

}  // namespace
}  // namespace vantoli::json
