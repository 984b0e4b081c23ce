// SPDX-License-Identifier: GPL-3.0-or-later
#include "signed_files/release.h"
#include "signed_files/sha256.h"
#include "signed_files/version.h"
#include "signed_files/word_list.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace vantoli::signed_files {
namespace {

using Json = nlohmann::ordered_json;

// Gives JSON records to the readers of releases, versions and word lists, and checks what they
// accept and how they refuse. release_json and word_list_json each build a good record; a test
// changes, drops or adds members and dumps the result to text, so that a refusal can be traced to
// that change. The ordered JSON type keeps members in the order of insertion, which lets the tests
// make the array form by copying the values. Word-list records take their digest from sha256_hex,
// which is checked on its own against known digests.
Json release_json() {
    Json j;
    j["product"] = "Vantoli for Windows";
    j["channel"] = "stable";
    j["version"] = "1.0.2";
    j["published"] = "2026-12-01";
    j["summary"] = "Faster suggestions.";
    j["installer_url"] = "https://updates.example.invalid/Vantoli-Setup-1.0.2.exe";
    j["installer_sha256"] = std::string(64, 'a');
    j["installer_size"] = 1234;
    j["notes_url"] = "https://updates.example.invalid/notes/1.0.2";
    j["important"] = true;
    return j;
}

TEST(ReadRelease, ReadsAnObjectOrAnArray) {
    const Result<Release> r = read_release(release_json().dump());
    ASSERT_TRUE(r.value) << r.error;
    EXPECT_EQ(r.value->version, "1.0.2");
    EXPECT_EQ(r.value->summary, "Faster suggestions.");
    EXPECT_EQ(r.value->installer_size, 1234u);
    EXPECT_TRUE(r.value->important);

    const Json object = release_json();
    Json array = Json::array();
    // An array has no names, so position alone tells the reader what a value is. A JSON type that
    // sorts its keys would put the values in the wrong places.
    for (const auto& [key, value] : object.items())
        array.push_back(value);
    EXPECT_TRUE(read_release(array.dump()).value);
    // The last of the ten values is important, and without it the release still reads, with
    // important false. With notes_url gone as well, eight values are too few.
    array.erase(array.size() - 1);
    const Result<Release> nine = read_release(array.dump());
    ASSERT_TRUE(nine.value);
    EXPECT_FALSE(nine.value->important);
    array.erase(array.size() - 1);
    EXPECT_EQ(read_release(array.dump()).error, kReleaseNotReadable);

    Json without = release_json();
    // The object form allows the same omission, and an unknown member is ignored even when it is
    // null.
    without.erase("important");
    without["unknown"] = nullptr;
    const Result<Release> lean = read_release(without.dump());
    ASSERT_TRUE(lean.value);
    EXPECT_FALSE(lean.value->important);
}

// Each change to a good release and the text it fails with; checks run in order.
TEST(ReadRelease, AppliesItsChecksInOrder) {
    struct Case {
        const char* member;
        Json value;
        std::string_view failure;
    };
    // A missing important is accepted, but a null one is not. The size must be a whole number
    // above zero, the digest 64 lowercase hex digits, and the version three numbers without build
    // data. Product and channel must match exactly, including capitals.
    const Case cases[] = {
        {"important", nullptr, kReleaseNotReadable},
        {"installer_size", -1, kReleaseNotReadable},
        {"installer_size", 12.5, kReleaseNotReadable},
        {"installer_size", "1234", kReleaseNotReadable},
        {"installer_size", 0, kReleaseNotReadable},
        {"summary", 5, kReleaseNotReadable},
        {"product", "Vantoli for Mac", kOtherProduct},
        {"channel", "Stable", kOtherProduct},
        {"channel", "beta", kOtherProduct},
        {"notes_url", "http://example.com/notes", kNotHttps},
        {"installer_url", "https://user@example.com/x.exe", kNotHttps},
        {"installer_sha256", std::string(64, 'A'), kReleaseNotReadable},
        {"installer_sha256", std::string(63, 'a'), kReleaseNotReadable},
        {"installer_sha256", std::string(63, 'a') + "g", kReleaseNotReadable},
        {"version", "1.0", kReleaseNotReadable},
        {"version", "1.0.2.3", kReleaseNotReadable},
        {"version", "1.0.2+build", kReleaseNotReadable},
    };
    for (const Case& c : cases) {
        Json j = release_json();
        // The member already exists, so only its value changes and the rest of the record stays
        // good.
        j[c.member] = c.value;
        EXPECT_EQ(read_release(j.dump()).error, c.failure) << c.member << " = " << c.value;
    }
    // The product check comes before the address check.
    Json both = release_json();
    both["channel"] = "Stable";
    both["notes_url"] = "http://example.com/notes";
    EXPECT_EQ(read_release(both.dump()).error, kOtherProduct);
    // Plain http to this computer is allowed (the tests' own server).
    Json local = release_json();
    local["installer_url"] = "http://localhost:8080/setup.exe";
    EXPECT_TRUE(read_release(local.dump()).value);

    const std::string texts[] = {
        "",
        "[]",
        "null",
        "\"x\"",
        release_json().dump() + "x",
        "\xEF\xBB\xBF" + release_json().dump(),
        R"({"product":"Vantoli for Windows","product":"Vantoli for Windows"})",
        R"({"installer_size":18446744073709551616})",
    };
    for (const std::string& text : texts)
        EXPECT_EQ(read_release(text).error, kReleaseNotReadable) << text;
    std::string duplicated = release_json().dump();
    // Position 1 is just after the opening brace, so summary appears twice in an otherwise
    // complete release. The text is edited because a JSON object value cannot hold the same name
    // twice.
    duplicated.insert(1, R"("summary":"again",)");
    EXPECT_EQ(read_release(duplicated).error, kReleaseNotReadable);
}

TEST(Version, ParsesTheGrammar) {
    // Leading zeros and one plus sign before a number are accepted. The largest number is 2^64 -
    // 1, ending in 615; the same number plus one is in the refused list.
    for (const char* good : {"1.0.1", "01.0.2", "+1.+0.+2", "1.0.2-rc.1", "1.2.0-rc_1",
                             "0.0.0-a.b-c", "18446744073709551615.0.0"}) {
        EXPECT_TRUE(parse_version(good)) << good;
    }
    for (const char* bad :
         {"", "1", "1.0", "1.0.2.3", "1..2", "1.0.x", "1.0.2-", "1.0.2-rc..1", "1.0.2-rc.",
          "1.0.2+meta", "-1.0.2", "1.0.++2", "1.0. 2", "18446744073709551616.0.0"}) {
        EXPECT_FALSE(parse_version(bad)) << bad;
    }
    // The first hyphen starts the pre-release, which is then split at dots only, so rc.x-y gives
    // rc and x-y.
    const std::optional<Version> v = parse_version("01.2.+3-rc.x-y");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->core, (std::array<std::uint64_t, 3>{1, 2, 3}));
    EXPECT_EQ(v->pre_release, (std::vector<std::string>{"rc", "x-y"}));
}

TEST(Version, OrdersReleases) {
    struct Case {
        const char* a;
        const char* b;
        bool a_newer;
        bool b_newer;
    };
    // A release is newer than its own pre-releases. Numeric parts compare as numbers, so rc.10 is
    // above rc.9 and +5 equals 5; a number ranks below text, so 2 is below beta. If one list
    // begins with the whole of the other, the longer is newer. Text compares by character code, so
    // Z comes before a.
    const Case cases[] = {
        {"1.0.2", "1.0.1", true, false},
        {"1.0.1", "1.0.1", false, false},
        {"1.0.1-rc.1", "1.0.1", false, true},
        {"1.0.2-rc.1", "1.0.1", true, false},
        {"1.0.2-rc.2", "1.0.2-rc.1", true, false},
        {"1.0.2-rc.10", "1.0.2-rc.9", true, false},
        {"1.0.2-2", "1.0.2-beta", false, true},
        {"1.0.2-rc.1.1", "1.0.2-rc.1", true, false},
        {"01.0.2", "1.0.2", false, false},
        {"1.0.2-+5", "1.0.2-5", false, false},
        {"1.0.2-alpha", "1.0.2-alphabet", false, true},
        {"1.0.2-Z", "1.0.2-a", false, true},
        {"2.0.0", "1.99.99", true, false},
        {"1.10.0", "1.9.0", true, false},
    };
    for (const Case& c : cases) {
        const Version a = *parse_version(c.a);
        const Version b = *parse_version(c.b);
        // Both directions are needed: equal versions give false twice, while an older one gives
        // false only once.
        EXPECT_EQ(is_newer(a, b), c.a_newer) << c.a << " vs " << c.b;
        EXPECT_EQ(is_newer(b, a), c.b_newer) << c.b << " vs " << c.a;
    }
}

// A small list whose rows pass the checks: a header and two rows of five fields, of which the last
// two may be empty.
const std::string kStarter =
    "nepali,common,spelling,also_typed_as,notes\n"
    "नमस्ते,1,namaste,namaskar,greeting\n"
    "घर,2,ghar,,\n";

// The digest is computed from the text passed in, so a record with different words still has a
// matching sha256.
Json word_list_json(std::string_view starter = kStarter) {
    Json j;
    j["product"] = "Vantoli for Windows";
    j["kind"] = "words";
    j["format"] = 1;
    j["version"] = 2026120100;
    j["published"] = "2026-12-01";
    j["sha256"] = sha256_hex(starter);
    j["starter_words"] = std::string(starter);
    return j;
}

TEST(WordList, ReadsAllSevenMembers) {
    const std::optional<WordList> list = read_word_list(word_list_json().dump());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->version, 2026120100u);
    EXPECT_EQ(list->starter_words, kStarter);
    const Json object = word_list_json();
    Json array = Json::array();
    for (const auto& [key, value] : object.items())
        array.push_back(value);
    EXPECT_TRUE(read_word_list(array.dump()));
    // Unlike important in a release, the last member cannot be left out here.
    array.erase(array.size() - 1);
    EXPECT_FALSE(read_word_list(array.dump()));
    for (const char* member :
         {"product", "kind", "format", "version", "published", "sha256", "starter_words"}) {
        Json j = word_list_json();
        // First the member is absent; the assignment below then adds it again as null, so both
        // cases are covered.
        j.erase(member);
        EXPECT_FALSE(read_word_list(j.dump())) << member;
        j[member] = nullptr;
        EXPECT_FALSE(read_word_list(j.dump())) << member;
    }
    Json wide = word_list_json();
    // This is 2^32, one more than an unsigned 32-bit number can hold.
    wide["version"] = 4294967296ull;
    EXPECT_FALSE(read_word_list(wide.dump()));
}

TEST(WordList, InstallableOnlyWhenEveryCheckPasses) {
    const WordList good = *read_word_list(word_list_json().dump());
    EXPECT_TRUE(word_list_installable(good, std::nullopt));
    // The list must be strictly newer than the installed one: 2026120100 replaces 2026120099, but
    // not itself or 2026120101. With nullopt there is no version to compare.
    EXPECT_TRUE(word_list_installable(good, 2026120099));
    EXPECT_FALSE(word_list_installable(good, 2026120100)) << "same version as installed";
    EXPECT_FALSE(word_list_installable(good, 2026120101));

    struct Case {
        const char* member;
        Json value;
    };
    const std::string bad_row = "nepali,common,spelling,also_typed_as,notes\nघर,4,ghar,,\n";
    const Case cases[] = {
        {"product", "Vantoli"},
        {"kind", "Words"},
        {"format", 2},
        {"version", 2026113008},
        {"version", 2026010000},
        {"version", 2099123124},
        {"sha256", std::string(64, '0')},
        {"sha256",
         [] {
             // The digest is the same number in capitals, yet it is refused because the text has
             // to match in lowercase.
             std::string upper = sha256_hex(kStarter);
             for (char& c : upper)
                 c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             return upper;
         }()},
    };
    for (const Case& c : cases) {
        Json j = word_list_json();
        j[c.member] = c.value;
        const std::optional<WordList> list = read_word_list(j.dump());
        // Each changed record must still be readable, which shows that the refusal comes from
        // word_list_installable and not from the reader.
        ASSERT_TRUE(list) << c.member;
        EXPECT_FALSE(word_list_installable(*list, std::nullopt)) << c.member << " = " << c.value;
    }
    Json just_above = word_list_json();
    // One more than 2026113008, which the table above refuses, so this pair marks the lower limit.
    just_above["version"] = 2026113009;
    EXPECT_TRUE(word_list_installable(*read_word_list(just_above.dump()), std::nullopt));
    // Its digest matches its text, so the row with 4 in the common column is what gets it refused.
    const WordList one_bad_row = *read_word_list(word_list_json(bad_row).dump());
    EXPECT_FALSE(word_list_installable(one_bad_row, std::nullopt));
}

TEST(Sha256Hex, MatchesKnownDigests) {
    // Empty input has a digest of its own and is not an error.
    EXPECT_EQ(sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256_hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace vantoli::signed_files
