// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/spelling_variants.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace vantoli {
namespace {

TEST(SpellingVariants, CasualWritingLeavesOutOnlyWhatCasualTypistsLeaveOut) {
    // (what the scheme made of the typed letters, the word, whether the first
    // is how a casual typist writes the second)
    const std::vector<std::tuple<const char*, const char*, bool>> cases = {
        {"ठुलो", "ठूलो", true},         // ू written short
        {"लगि", "लागि", true},        // ा written as the inherent vowel
        {"केहि", "केही", true},         // ी written short
        {"यस्को", "यसको", true},       // an inherent vowel left unwritten
        {"कम्", "काम", true},          // both at the end of the word
        {"अज", "आज", true},           // आ written अ
        {"हेटौडा", "हेटौंडा", true},     // a nasal mark dropped
        {"सन्चो", "साँचो", true},       // a nasal mark written न्
        {"एवम्", "एवं", true},          // … or म्
        {"ब्रिटिस", "ब्रिटिश", true},   // श written स
        {"बाक्यहरु", "वाक्यहरू", true},   // व written ब
        {"तेस्त", "टेस्ट", true},         // retroflex written dental
        {"पचि", "पछि", true},         // छ written च
        {"छेत्र", "क्षेत्र", true},        // क्ष written छ
        {"सिछ्या", "शिक्षा", true},     // … or छ्य
        {"ग्यान", "ज्ञान", true},       // ज्ञ written ग्य
        {"मलै", "मलाई", true},         // आइ written ऐ
        {"पौने", "पाउने", true},        // आउ written औ
        {"अयेको", "आएको", true},       // ए written ये
        {"क्रिषि", "कृषि", true},       // ृ written ्रि
        {"दुख", "दुःख", true},          // the visarga dropped
        {"दाई", "दाइ", false},        // a long vowel typed where the word has none
        {"वाक्यहरु", "बाक्यहरू", false},  // व typed where the word has ब
        {"भन्ने", "भने", false},         // a consonant more
        {"भने", "भन्ने", false},         // a consonant less
        {"कर", "कार्य", false},        // a letter less
        {"गत", "गीत", false},         // another vowel
        {"तेरै", "तराई", false},       {"नेपाल", "नेपाल", true},  // the word itself
    };
    for (const auto& [plain, word, expected] : cases)
        EXPECT_EQ(is_casual_writing(plain, word), expected) << plain << " for " << word;
}

}  // namespace
}  // namespace vantoli
