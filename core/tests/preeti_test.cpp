// SPDX-License-Identifier: GPL-3.0-or-later
#include "preeti/preeti_to_unicode.h"
#include "preeti/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace vantoli {
namespace {

struct Case {
    const char* typed;
    const char* expected;
};

TEST(PreetiToUnicode, WordsSyllablesAndSigns) {
    // The short i sign, key l, is typed before its consonant and has to move behind it: "ls" gives
    // कि, and "lk|o" carries it past the whole cluster to प्रिय. With no consonant after it, as in
    // "ll", it stays in place. Key f after a half form removes the halant, so "Sf" is क, while
    // after a full letter it is the aa sign, as in "sfd".
    const Case cases[] = {
        {"g]kfn", "नेपाल"}, {"g]kfnL", "नेपाली"}, {"sfd", "काम"}, {"cfdf", "आमा"}, {"lx", "हि"},
        {"ls", "कि"},      {"lk|o", "प्रिय"},    {"lSx", "क्हि"}, {"Slx", "क्हि"},  {"sf]", "को"},
        {"sf}", "कौ"},     {"s]f", "को"},       {"Sf", "क"},    {"Vf", "ख"},     {"If", "क्ष"},
        {"S", "क्"},        {"l", "ि"},          {"ll", "िि"},   {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preeti_to_unicode(c.typed), c.expected) << c.typed;
}

TEST(PreetiToUnicode, IndependentVowelsRephAndModifiers) {
    // Reph, key {, is typed after its syllable and moves to the front, past any vowel sign: "sd{"
    // gives कर्म and "sf{" gives र्का. Key m reshapes the letter before it, as "km" gives फ, and
    // stays a plain m where it has nothing to change.
    const Case cases[] = {
        {"cf", "आ"},    {"P]", "ऐ"},    {"cf]", "ओ"},   {"cf}", "औ"},   {"O{", "ई"}, {"Of", "इा"},
        {"wd{", "धर्म"}, {"sd{", "कर्म"}, {"sf{", "र्का"}, {"{s", "र्क"},   {"{", "र्"},  {"km", "फ"},
        {"Km", "फ्"},    {"qm", "क्र"},   {"pm", "ऊ"},    {"s|m", "क्रm"}, {"m", "m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preeti_to_unicode(c.typed), c.expected) << c.typed;
}

TEST(PreetiToUnicode, DandasMarksAndJoiners) {
    // Dots pair from the left, so three give ॥ and then ।. A repeated mark is written once, but
    // two different marks are both kept.
    const Case cases[] = {
        {".", "।"},
        {"..", "॥"},
        {"...", "॥।"},
        {"s++", "कं"},
        {"sF+", "कँं"},
        {"\xC2\xA5s", "र्\u200Dक"},  // ¥ types र् with a zero width joiner that stays put
        {"1", "ज्ञ"},
        {"a b", "ब द"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preeti_to_unicode(c.typed), c.expected) << c.typed;
}

TEST(PreetiToUnicode, ReadsC1ControlsAsWindows1252) {
    // A Preeti document decoded as Latin-1 carries byte 0x89 as U+0089; it is "‰" in
    // Windows-1252, the key for झ्.
    EXPECT_EQ(preeti_to_unicode("\u0089"), "झ्");
    EXPECT_EQ(preeti_to_unicode("\u2030"), "झ्");
    EXPECT_EQ(preeti_to_unicode("\u0095"), "ड्ड");  // "•"
    // Undefined Windows-1252 bytes stay what they are.
    EXPECT_EQ(preeti_to_unicode("\u0081\u008D"), "\u0081\u008D");
}

TEST(Windows1252, MapsTheTwentySevenDefinedBytes) {
    int defined = 0;
    // The range holds 32 values and the five undefined ones map to themselves, which leaves 27.
    for (char32_t c = 0x80; c <= 0x9F; ++c) {
        if (windows1252_c1(c) != c)
            ++defined;
    }
    EXPECT_EQ(defined, 27);
    EXPECT_EQ(windows1252_c1(0x80), U'\u20AC');
    EXPECT_EQ(windows1252_c1(0x9F), U'\u0178');
    for (char32_t undefined : {U'\u0081', U'\u008D', U'\u008F', U'\u0090', U'\u009D'}) {
        EXPECT_EQ(windows1252_c1(undefined), undefined);
    }
    EXPECT_EQ(windows1252_c1(U'a'), U'a');
    // 0xA0 is the first value past the C1 range and comes back unchanged.
    EXPECT_EQ(windows1252_c1(0xA0), 0xA0u);
}

TEST(PreetiToUnicode, InputIsNormalizedFirst) {
    // A decomposed "Å" (A + ring) is the key for हृ once composed.
    EXPECT_EQ(preeti_to_unicode("A\u030A"), "हृ");
}

}  // namespace
}  // namespace vantoli
