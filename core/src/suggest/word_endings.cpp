// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/word_endings.h"

#include <array>

namespace vantoli {
namespace {

// The spellings people type for each ending. The plural is composed as हरू
// only: it is the standard spelling, and real text uses it four times as
// often as हरु.
constexpr std::array<std::string_view, 1> kKo{"ko"};
// The doubled "a" is for people who type the long vowel ा out in full; the plain form comes first.
constexpr std::array<std::string_view, 2> kMa{"ma", "maa"};
constexpr std::array<std::string_view, 1> kLe{"le"};
constexpr std::array<std::string_view, 2> kKa{"ka", "kaa"};
// "haruu" types the long ू out, and "hru" drops the inherent vowel of ह.
constexpr std::array<std::string_view, 3> kHaru{"haru", "haruu", "hru"};
constexpr std::array<std::string_view, 2> kLai{"lai", "laai"};
// Endings that stack on the plural have entries of their own, with the spellings of हरू carried
// over: "haru", "haruu" and "hru", each with "ko".
constexpr std::array<std::string_view, 3> kHaruko{"haruko", "haruuko", "hruko"};
// Two choices, "aa" for ा and the final "a" dropped, give 2 x 2 = 4 spellings.
constexpr std::array<std::string_view, 4> kBata{"bata", "baata", "bat", "baat"};
constexpr std::array<std::string_view, 3> kHaruma{"haruma", "haruuma", "hruma"};
constexpr std::array<std::string_view, 3> kHarule{"harule", "haruule", "hrule"};
// Not every combination is listed: "haruu" and "hru" are paired with "lai" but not with "laai".
constexpr std::array<std::string_view, 4> kHarulai{"harulai", "haruulai", "harulaai", "hrulai"};
constexpr std::array<std::string_view, 1> kBhanda{"bhanda"};
// Here the choices are the nasal "n" and the final "a", again 2 x 2 = 4.
constexpr std::array<std::string_view, 4> kSanga{"sanga", "sang", "saga", "sag"};
constexpr std::array<std::string_view, 2> kPachhi{"pachhi", "pachi"};
constexpr std::array<std::string_view, 2> kDwara{"dwara", "dwaara"};
constexpr std::array<std::string_view, 1> kKai{"kai"};
constexpr std::array<std::string_view, 3> kHaruka{"haruka", "haruuka", "hruka"};
constexpr std::array<std::string_view, 1> kSamma{"samma"};
constexpr std::array<std::string_view, 2> kKi{"ki", "kee"};
constexpr std::array<std::string_view, 1> kDekhi{"dekhi"};
// "haruu" is not listed for this plural; the third spelling goes to the dropped final "a" instead.
constexpr std::array<std::string_view, 3> kHarusanga{"harusanga", "harusang", "hrusanga"};
constexpr std::array<std::string_view, 3> kHarubata{"harubata", "harubaata", "hrubata"};
constexpr std::array<std::string_view, 2> kTira{"tira", "tir"};
constexpr std::array<std::string_view, 1> kMai{"mai"};
// From here on the plural entries have just the "haru" and "hru" spellings.
constexpr std::array<std::string_view, 2> kHarudwara{"harudwara", "hrudwara"};
constexpr std::array<std::string_view, 1> kBhitra{"bhitra"};
constexpr std::array<std::string_view, 1> kMadhye{"madhye"};
// Only the nasal may be missing. The last vowel is the written ै, not an inherent one, so no
// spelling drops it as "sang" does.
constexpr std::array<std::string_view, 2> kSangai{"sangai", "sagai"};
constexpr std::array<std::string_view, 1> kBhari{"bhari"};
constexpr std::array<std::string_view, 1> kNai{"nai"};
constexpr std::array<std::string_view, 2> kMathi{"mathi", "maathi"};
// फ is typed "ph" or "f".
constexpr std::array<std::string_view, 2> kTarpha{"tarpha", "tarfa"};
constexpr std::array<std::string_view, 1> kAghi{"aghi"};
constexpr std::array<std::string_view, 2> kAnusar{"anusar", "anusaar"};
constexpr std::array<std::string_view, 2> kHarumadhye{"harumadhye", "hrumadhye"};
// "ee" types the long ी out, as in "kee" for की.
constexpr std::array<std::string_view, 2> kBich{"bich", "beech"};
constexpr std::array<std::string_view, 1> kPrati{"prati"};
constexpr std::array<std::string_view, 1> kSammako{"sammako"};
constexpr std::array<std::string_view, 1> kJasto{"jasto"};
// The final "a" is the inherent vowel of त; here the spelling without it comes first.
constexpr std::array<std::string_view, 2> kSahit{"sahit", "sahita"};
constexpr std::array<std::string_view, 1> kJasta{"jasta"};
constexpr std::array<std::string_view, 2> kHarubhanda{"harubhanda", "hrubhanda"};
// With को after it, the inherent vowel of ग is no longer final, so the short forms "sang" and
// "sag" have no counterpart here.
constexpr std::array<std::string_view, 2> kSangako{"sangako", "sagako"};
constexpr std::array<std::string_view, 1> kJastai{"jastai"};
constexpr std::array<std::string_view, 2> kWala{"wala", "waala"};
constexpr std::array<std::string_view, 1> kBichko{"bichko"};
constexpr std::array<std::string_view, 2> kHarusamma{"harusamma", "hrusamma"};
constexpr std::array<std::string_view, 2> kPachhiko{"pachhiko", "pachiko"};
constexpr std::array<std::string_view, 2> kHarujastai{"harujastai", "hrujastai"};
constexpr std::array<std::string_view, 1> kTarphako{"tarphako"};
constexpr std::array<std::string_view, 2> kHarubich{"harubich", "hrubich"};
constexpr std::array<std::string_view, 2> kHarukai{"harukai", "hrukai"};
constexpr std::array<std::string_view, 2> kHarubhitra{"harubhitra", "hrubhitra"};
constexpr std::array<std::string_view, 2> kHaruprati{"haruprati", "hruprati"};
constexpr std::array<std::string_view, 1> kDekhiko{"dekhiko"};
constexpr std::array<std::string_view, 2> kHaruki{"haruki", "hruki"};
constexpr std::array<std::string_view, 2> kHarumai{"harumai", "hrumai"};
constexpr std::array<std::string_view, 2> kHarudekhi{"harudekhi", "hrudekhi"};

// Each row joins the Devanagari ending, its typed spellings and a count. The rows run by falling
// count, from 9975 for को down to 1, so a new row goes in at the place its count gives it. The
// size is written out: a row more without raising 58 does not compile. A stacked ending such as
// हरूको is a row of its own with its own count, so it can stand far from हरू and को.
constexpr std::array<WordEnding, 58> kEndings{{
    {"को", kKo, 9975},
    {"मा", kMa, 6288},
    {"ले", kLe, 3124},
    {"का", kKa, 3033},
    {"हरू", kHaru, 1900},
    {"लाई", kLai, 1847},
    {"हरूको", kHaruko, 801},
    {"बाट", kBata, 775},
    {"हरूमा", kHaruma, 533},
    {"हरूले", kHarule, 513},
    {"हरूलाई", kHarulai, 402},
    {"भन्दा", kBhanda, 286},
    {"सँग", kSanga, 278},
    {"पछि", kPachhi, 220},
    {"द्वारा", kDwara, 176},
    {"कै", kKai, 165},
    {"हरूका", kHaruka, 157},
    {"सम्म", kSamma, 124},
    {"की", kKi, 115},
    {"देखि", kDekhi, 92},
    {"हरूसँग", kHarusanga, 73},
    {"हरूबाट", kHarubata, 56},
    {"तिर", kTira, 52},
    {"मै", kMai, 47},
    {"हरूद्वारा", kHarudwara, 46},
    {"भित्र", kBhitra, 40},
    {"मध्ये", kMadhye, 39},
    {"सँगै", kSangai, 34},
    {"भरि", kBhari, 30},
    {"नै", kNai, 28},
    {"माथि", kMathi, 26},
    {"तर्फ", kTarpha, 26},
    {"अघि", kAghi, 21},
    {"अनुसार", kAnusar, 19},
    {"हरूमध्ये", kHarumadhye, 19},
    {"बीच", kBich, 13},
    {"प्रति", kPrati, 13},
    {"सम्मको", kSammako, 12},
    {"जस्तो", kJasto, 10},
    {"सहित", kSahit, 9},
    {"जस्ता", kJasta, 9},
    {"हरूभन्दा", kHarubhanda, 9},
    {"सँगको", kSangako, 9},
    {"जस्तै", kJastai, 7},
    {"वाला", kWala, 7},
    {"बीचको", kBichko, 6},
    {"हरूसम्म", kHarusamma, 4},
    {"पछिको", kPachhiko, 4},
    {"हरूजस्तै", kHarujastai, 3},
    {"तर्फको", kTarphako, 3},
    {"हरूबीच", kHarubich, 2},
    {"हरूकै", kHarukai, 2},
    {"हरूभित्र", kHarubhitra, 2},
    {"हरूप्रति", kHaruprati, 1},
    {"देखिको", kDekhiko, 1},
    {"हरूकी", kHaruki, 1},
    {"हरूमै", kHarumai, 1},
    {"हरूदेखि", kHarudekhi, 1},
}};

}  // namespace

// A view of the constant table, valid for the whole run of the program, in the table's order of
// falling count. The caller gets no copy and has nothing to free.
std::span<const WordEnding> word_endings() {
    return kEndings;
}

}  // namespace vantoli
