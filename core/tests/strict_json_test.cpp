#include "data/strict_json.h"

#include <gtest/gtest.h>

namespace vantoli::json {
namespace {

TEST(StrictJson, RefusesRepeatedKeysAtAnyDepth) {
    const char* repeated[] = {
        R"({"a": 1, "a": 1})",
        R"({"x": [{"k": 1}, {"k": 2, "k": 3}]})",
        R"([{"o": {"p": null, "p": null}}])",
    };
    for (const char* text : repeated) {
        const ParseResult r = parse_strict(text);
        EXPECT_FALSE(r.value) << text;
        EXPECT_NE(r.error.find("duplicate key"), std::string::npos) << r.error;
    }
    // The same key in sibling objects is not a repetition.
    const ParseResult siblings = parse_strict(R"([{"k": 1}, {"k": 2}, {"x": {"k": 3}}])");
    ASSERT_TRUE(siblings.value) << siblings.error;
    EXPECT_EQ((*siblings.value)[2]["x"]["k"], 3);
}

TEST(StrictJson, BuildsTheWholeDocument) {
    const ParseResult r = parse_strict(R"({"s": "\u0915", "n": -2, "u": 7, "f": 1.5, "b": true,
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
    EXPECT_EQ(v.begin().key(), "s") << "document order is kept";
}

TEST(StrictJson, ReportsTheParserDescription) {
    const ParseResult r = parse_strict("{\"a\": tru}");
    EXPECT_FALSE(r.value);
    EXPECT_NE(r.error.find("parse error"), std::string::npos) << r.error;
    EXPECT_FALSE(parse_strict("1 2").value) << "trailing content";
    EXPECT_FALSE(parse_strict("/* c */ 1").value) << "comments are not JSON";
}

TEST(Record, RequiredFieldsAndTypes) {
    const Value doc = *parse_strict(R"({"s": "x", "n": null, "i": 3, "arr": [{"s": "y"}, 4],
        "m": {"k": "v", "bad": 1}})")
                           .value;
    const Record r(doc, "");
    EXPECT_EQ(r.string("s"), "x");
    EXPECT_EQ(r.optional_string("n"), std::nullopt);
    EXPECT_EQ(r.optional_string("absent"), std::nullopt);
    EXPECT_THROW(r.string("absent"), RecordError);
    EXPECT_THROW(r.string("i"), RecordError);
    EXPECT_THROW(r.optional_string("i"), RecordError);
    EXPECT_THROW(r.array_of_records("arr"), RecordError) << "4 is not a record";
    EXPECT_THROW(r.string_map("m"), RecordError);
    try {
        r.string_map("m");
    } catch (const RecordError& e) {
        EXPECT_EQ(e.message, "top level: \"m\" entry \"bad\" must be a string, found number");
    }
}

}  // namespace
}  // namespace vantoli::json
