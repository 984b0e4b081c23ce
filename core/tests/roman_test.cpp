// SPDX-License-Identifier: GPL-3.0-or-later
#include "roman/transliterate.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace vantoli {
namespace {

struct Case {
    const char* typed;
    const char* expected;
};

constexpr RomanScheme kStandard = RomanScheme::Standard;
constexpr RomanScheme kClassic = RomanScheme::Classic;

// Runs one table through one scheme. The check does not stop the test, so a wrong row is reported
// with its typed text and the later rows still run.
void expect_converts(RomanScheme scheme, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(roman_to_devanagari(c.typed, scheme), c.expected) << c.typed;
    }
}

// A consonant without a vowel after it keeps its virama, so "ram" ends in म् and "raama" in म. In
// "nepaal", n and e give ने, p and aa give पा, and the last l stays ल्. The longest rule is taken
// first: "kee" is one long vowel, while "kii" has no such rule and becomes कि followed by a
// separate इ.
TEST(StandardScheme, Words) {
    expect_converts(kStandard, {{"namaste", "नमस्ते"},
                                {"raama", "राम"},
                                {"ram", "रम्"},
                                {"nepaal", "नेपाल्"},
                                {"nepaala", "नेपाल"},
                                {"kaa", "का"},
                                {"kai", "कै"},
                                {"kee", "की"},
                                {"kii", "किइ"},
                                {"ae", "अए"},
                                {"aai", "आइ"},
                                {"kRi", "कृ"},
                                {"ksha", "क्ष"},
                                {"gyaan", "ज्ञान्"},
                                {"gYaa", "ग्या"},
                                {"chhaa", "छा"},
                                {"Nga", "ङ"},
                                {"kaaThmaaDauM", "काठ्माडौं"}});
}

// M, NN and H depend on what comes before them. After a vowel they are marks, as in "kaM", "kaNN"
// and "namaH"; elsewhere they are consonants, as in "Ma", "NNa" and "kH". A visarga ends the
// syllable, so the second a of "aHa" is a full vowel. A capital without a rule is read as its
// small letter, as K is, and a letter with no rule in either form is copied, as in "qxz".
TEST(StandardScheme, MarksVisargaAndCapitals) {
    expect_converts(kStandard, {{"kaM", "कं"},
                                {"aM", "अं"},
                                {"Ma", "म"},
                                {"kaNN", "कँ"},
                                {"NNa", "ण्ण"},
                                {"NN", "ण्ण्"},
                                {"Rii", "ऋइ"},
                                {"aHa", "अःअ"},
                                {"duHkha", "दुःख"},
                                {"namaH", "नमः"},
                                {"kH", "क्ह्"},
                                {"K", "क्"},
                                {"Sh", "ष्"},
                                {"sh", "श्"},
                                {"SH", "स्ह्"},
                                {"qxz", "qxz"},
                                {"Cat", "Cअत्"}});
}

// A single dot between digits stays a decimal point, but two dots there still become ॥. Dots are
// taken in pairs from the left, so three give ॥ and then ।. A digit ends the syllable: in "k1a"
// the k keeps its virama and the a becomes a full vowel.
TEST(StandardScheme, DigitsAndDandas) {
    expect_converts(kStandard, {{"k1a", "क्१अ"},
                                {"1.5", "१.५"},
                                {"a.", "अ।"},
                                {"a..", "अ॥"},
                                {"a...", "अ॥।"},
                                {"1..2", "१॥२"},
                                {"123", "१२३"},
                                {"", ""}});
}

TEST(StandardScheme, BracesAndAddresses) {
    expect_converts(kStandard, {{"{abc}", "abc"},
                                {"{{", "{"},
                                {"{ab", "{अब्"},
                                {"a}", "अ}"},
                                {"k{}a", "क"},
                                {"www.ab.cd", "www.ab.cd"},
                                {"WWW.X", "WWW.X"},
                                {"www.", "व्व्व्।"},
                                {"user@example.com", "user@example.com"},
                                {"a@.bc", "अ@।ब्c"},
                                {"https://x.org/a", "https://x.org/a"},
                                {"http://", "ह्त्त्प्://"},
                                {"go to www.x.np now", "गो तो www.x.np नोव्"},
                                {"a@b@c.de", "अ@ब्@c।दे"},
                                // Devanagari in the text passes through and ends the syllable.
                                {"kनa", "क्नअ"}});
}

// Here stars write the nasal marks after a vowel, and M is a plain म्. The slash is dropped but
// parts the letters: "kha" is ख and "k/ha" is क्ह. A vowel still joins across it, so "k/a" is क.
// Between digits the slash is kept, as in "1/2".
TEST(ClassicScheme, MarksSeparatorAndDigits) {
    expect_converts(kClassic, {{"ha*", "हं"},
                               {"ha**", "हँ"},
                               {"ka*", "कं"},
                               {"ka**", "कँ"},
                               {"*a", "*अ"},
                               {"aM", "अम्"},
                               {"ka/ha", "कह"},
                               {"k/ha", "क्ह"},
                               {"kha", "ख"},
                               {"k/a", "क"},
                               {"1/2", "१/२"},
                               {"/", ""},
                               {"a/", "अ"}});
    // The standard scheme has no separator, so the same slash is ordinary text and is copied.
    EXPECT_EQ(roman_to_devanagari("ka/ha", kStandard), "क/ह");
    EXPECT_EQ(roman_to_devanagari("ka/ha", static_cast<RomanScheme>(7)), "कह")
        << "a scheme value out of range reads as classic";
}

TEST(RomanOutput, IsNormalizationFormC) {
    // ड़ stays decomposed (a composition exclusion) while ऩ composes.
    EXPECT_EQ(roman_to_devanagari("\u0921\u093C", kStandard), "\u0921\u093C");
    // The two code points join into one. Devanagari that passes through the converter is thus
    // normalized as well, and does not come back exactly as typed.
    EXPECT_EQ(roman_to_devanagari("\u0928\u093C", kStandard), "\u0929");
}

}  // namespace
}  // namespace vantoli
