// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/verb_endings.h"

#include <array>

namespace vantoli {
namespace {
// The spellings people type for the letters after the root. A छ is typed
// "chha" or "cha"; after an -आउ root a ए is often typed "ye", and the nasal
// sign of उँ is often left out.
constexpr std::array<std::string_view, 1> kC0{"na"};
// The kC arrays belong to the consonant rows of the table and the kA arrays to the -आउ rows, each
// numbered by its row's place within its kind.
constexpr std::array<std::string_view, 1> kC1{"ne"};
// The spellings start with the vowel because the ending's ि sits directly on the root's last
// consonant: "gar" + "inchha" for गरिन्छ.
constexpr std::array<std::string_view, 2> kC2{"inchha", "incha"};
constexpr std::array<std::string_view, 2> kC3{"chha", "cha"};
constexpr std::array<std::string_view, 1> kC4{"eko"};
constexpr std::array<std::string_view, 1> kC5{"e"};
// The "y" is the glide heard between ि and ए; with or without it the ending written is िएको.
constexpr std::array<std::string_view, 2> kC6{"iyeko", "ieko"};
constexpr std::array<std::string_view, 2> kC7{"dachha", "dacha"};
constexpr std::array<std::string_view, 1> kC8{"da"};
// "er" leaves out the inherent vowel of the final र, so "garer" and "garera" both stand for गरेर.
constexpr std::array<std::string_view, 2> kC9{"era", "er"};
constexpr std::array<std::string_view, 2> kC10{"chhan", "chan"};
constexpr std::array<std::string_view, 1> kC11{"eka"};
constexpr std::array<std::string_view, 1> kC12{"yo"};
constexpr std::array<std::string_view, 1> kC13{"dai"};
constexpr std::array<std::string_view, 2> kC14{"dachhan", "dachan"};
constexpr std::array<std::string_view, 1> kC15{"ine"};
constexpr std::array<std::string_view, 1> kC16{"naka"};
constexpr std::array<std::string_view, 2> kC17{"daina", "dain"};
constexpr std::array<std::string_view, 2> kC18{"nuhos", "nuhosh"};
constexpr std::array<std::string_view, 2> kC19{"nuparchha", "nuparcha"};
constexpr std::array<std::string_view, 1> kC20{"the"};
constexpr std::array<std::string_view, 2> kC21{"epachhi", "epachi"};
constexpr std::array<std::string_view, 2> kC22{"nuhunchha", "nuhuncha"};
constexpr std::array<std::string_view, 1> kC23{"nale"};
constexpr std::array<std::string_view, 2> kC24{"nechha", "necha"};
constexpr std::array<std::string_view, 1> kC25{"nuparne"};
constexpr std::array<std::string_view, 1> kC26{"nama"};
constexpr std::array<std::string_view, 1> kC27{"ena"};
constexpr std::array<std::string_view, 2> kC28{"iye", "ie"};
constexpr std::array<std::string_view, 2> kC29{"chhu", "chu"};
constexpr std::array<std::string_view, 1> kC30{"dainan"};
constexpr std::array<std::string_view, 1> kC31{"thyo"};
constexpr std::array<std::string_view, 1> kC32{"nubhayo"};
// From here on the spellings follow the "a" of the root's ा, which is not repeated in them: "bana"
// + "una" for बनाउन.
constexpr std::array<std::string_view, 1> kA0{"una"};
constexpr std::array<std::string_view, 1> kA1{"une"};
constexpr std::array<std::string_view, 2> kA2{"eko", "yeko"};
constexpr std::array<std::string_view, 2> kA3{"inchha", "incha"};
// Two independent choices, the nasal "n" and "chha" or "cha", give 2 x 2 = 4 spellings.
constexpr std::array<std::string_view, 4> kA4{"unchha", "uchha", "uncha", "ucha"};
constexpr std::array<std::string_view, 2> kA5{"iyeko", "ieko"};
constexpr std::array<std::string_view, 2> kA6{"e", "ye"};
// The same letters as the consonant ending ्यो. The root in front tells them apart: "gar" + "yo"
// is गर्यो, "bana" + "yo" is बनायो.
constexpr std::array<std::string_view, 1> kA7{"yo"};
constexpr std::array<std::string_view, 2> kA8{"era", "yera"};
constexpr std::array<std::string_view, 1> kA9{"ine"};
constexpr std::array<std::string_view, 2> kA10{"eka", "yeka"};
constexpr std::array<std::string_view, 4> kA11{"unchhan", "uchhan", "unchan", "uchan"};
constexpr std::array<std::string_view, 1> kA12{"iyo"};
// There is no छ in this ending, so the nasal is the one choice and two spellings are enough.
constexpr std::array<std::string_view, 2> kA13{"udai", "undai"};
constexpr std::array<std::string_view, 2> kA14{"uda", "unda"};
constexpr std::array<std::string_view, 2> kA15{"unuparchha", "unuparcha"};
constexpr std::array<std::string_view, 2> kA16{"unuhos", "unuhosh"};
constexpr std::array<std::string_view, 2> kA17{"udaina", "undaina"};
constexpr std::array<std::string_view, 1> kA18{"unubhayo"};

// Uses: running words of the repository's running text that are this form of
// a verb whose infinitive the built-in data holds (tools/wordlist/ending_uses.py).
constexpr std::array<VerbEnding, 52> kVerbEndings{{
    {{"्न", kC0, 1297}, VerbRoot::Consonant},   {{"्ने", kC1, 1115}, VerbRoot::Consonant},
    {{"िन्छ", kC2, 870}, VerbRoot::Consonant},  {{"्छ", kC3, 802}, VerbRoot::Consonant},
    {{"ेको", kC4, 733}, VerbRoot::Consonant},   {{"े", kC5, 677}, VerbRoot::Consonant},
    {{"िएको", kC6, 546}, VerbRoot::Consonant}, {{"्दछ", kC7, 510}, VerbRoot::Consonant},
    {{"्दा", kC8, 463}, VerbRoot::Consonant},   {{"ेर", kC9, 426}, VerbRoot::Consonant},
    {{"्छन्", kC10, 361}, VerbRoot::Consonant},  {{"ेका", kC11, 314}, VerbRoot::Consonant},
    {{"्यो", kC12, 246}, VerbRoot::Consonant},  {{"्दै", kC13, 174}, VerbRoot::Consonant},
    {{"्दछन्", kC14, 173}, VerbRoot::Consonant}, {{"िने", kC15, 164}, VerbRoot::Consonant},
    {{"्नका", kC16, 85}, VerbRoot::Consonant},  {{"्दैन", kC17, 71}, VerbRoot::Consonant},
    {{"्नुहोस्", kC18, 62}, VerbRoot::Consonant}, {{"्नुपर्छ", kC19, 59}, VerbRoot::Consonant},
    {{"्थे", kC20, 36}, VerbRoot::Consonant},    {{"ेपछि", kC21, 36}, VerbRoot::Consonant},
    {{"्नुहुन्छ", kC22, 30}, VerbRoot::Consonant}, {{"्नाले", kC23, 28}, VerbRoot::Consonant},
    {{"्नेछ", kC24, 27}, VerbRoot::Consonant},   {{"्नुपर्ने", kC25, 27}, VerbRoot::Consonant},
    {{"्नमा", kC26, 27}, VerbRoot::Consonant},  {{"ेन", kC27, 25}, VerbRoot::Consonant},
    {{"िए", kC28, 22}, VerbRoot::Consonant},   {{"्छु", kC29, 20}, VerbRoot::Consonant},
    {{"्दैनन्", kC30, 19}, VerbRoot::Consonant},  {{"्थ्यो", kC31, 16}, VerbRoot::Consonant},
    {{"्नुभयो", kC32, 15}, VerbRoot::Consonant}, {{"उन", kA0, 279}, VerbRoot::Aau},
    {{"उने", kA1, 230}, VerbRoot::Aau},         {{"एको", kA2, 137}, VerbRoot::Aau},
    {{"इन्छ", kA3, 133}, VerbRoot::Aau},        {{"उँछ", kA4, 98}, VerbRoot::Aau},
    {{"इएको", kA5, 81}, VerbRoot::Aau},        {{"ए", kA6, 80}, VerbRoot::Aau},
    {{"यो", kA7, 66}, VerbRoot::Aau},          {{"एर", kA8, 61}, VerbRoot::Aau},
    {{"इने", kA9, 60}, VerbRoot::Aau},          {{"एका", kA10, 55}, VerbRoot::Aau},
    {{"उँछन्", kA11, 39}, VerbRoot::Aau},        {{"इयो", kA12, 26}, VerbRoot::Aau},
    {{"उँदै", kA13, 18}, VerbRoot::Aau},         {{"उँदा", kA14, 17}, VerbRoot::Aau},
    {{"उनुपर्छ", kA15, 14}, VerbRoot::Aau},      {{"उनुहोस्", kA16, 10}, VerbRoot::Aau},
    {{"उँदैन", kA17, 4}, VerbRoot::Aau},         {{"उनुभयो", kA18, 2}, VerbRoot::Aau},
}};

// A virama, न and ु, three code points of three bytes each, so 9 bytes. A word ending in ाउनु does
// not match it, having उ where this has the virama, so no infinitive fits both kinds.
constexpr std::string_view kConsonantInfinitive = "\u094D\u0928\u0941";  // ्नु
// Four code points, 12 bytes. It includes the ा so that the root's vowel is checked as well,
// although verb_form puts that vowel back.
constexpr std::string_view kAauInfinitive = "\u093E\u0909\u0928\u0941";  // ाउनु

}  // namespace

// The view is of a constant table that lives as long as the program. The counts fall within each
// kind only: the consonant rows end at 15 and the -आउ rows begin again at 279, so the whole list
// must not be taken as sorted.
std::span<const VerbEnding> verb_endings() {
    return kVerbEndings;
}

// The -आउ letters start at "u" because the "a" already belongs to the typed root, the same split
// that the kA spellings and may_type_root use. The three must agree, or a root and its letters
// would not join into the infinitive's spelling.
std::string_view infinitive_letters(VerbRoot root) {
    return root == VerbRoot::Consonant ? "nu" : "unu";
}

// Keeps apart endings that are typed alike for both kinds, such as "eko": "gar" passes for
// Consonant only and "bana" for Aau only. Letters ending in "e", "i", "o" or "u" pass for neither.
// The empty case must come first, since back() needs at least one character.
bool may_type_root(std::string_view letters, VerbRoot root) {
    if (letters.empty())
        return false;
    const char last = static_cast<char>(letters.back() | 0x20);  // ASCII lower case
    // Only these five letters are vowels here, so "y" counts as a consonant.
    const bool vowel = std::string_view("aeiou").find(last) != std::string_view::npos;
    return root == VerbRoot::Consonant ? !vowel : last == 'a';
}

// Cuts the infinitive's own ending off and joins the new one on. गर्नु has 15 bytes; less the 9 of
// ्नु, गर remains, and ्छ makes गर्छ. बनाउनु has 18; less 12 and plus the 3 of ा, बना remains, and
// उँछ makes बनाउँछ.
std::optional<std::string> verb_form(std::string_view infinitive, const VerbEnding& ending) {
    const std::string_view marker =
        ending.root == VerbRoot::Consonant ? kConsonantInfinitive : kAauInfinitive;
    // A word that is nothing but the marker has no root and is refused too. Past this check the
    // subtractions below cannot wrap.
    if (infinitive.size() <= marker.size() || !infinitive.ends_with(marker))
        return std::nullopt;
    // The consonant root's virama and the -आउ root's उनु give way to the ending;
    // the -आउ root keeps its ा.
    const std::size_t kept =
        ending.root == VerbRoot::Consonant
            ? infinitive.size() - marker.size()
            : infinitive.size() - marker.size() + std::string_view("\u093E").size();
    std::string word;
    // The exact final length in bytes, so the two appends do not grow the string again.
    word.reserve(kept + ending.ending.text.size());
    // The cut falls between whole characters, because the marker matched is itself whole UTF-8.
    // The ending brings its own virama or vowel sign, so nothing goes between the two.
    word.append(infinitive.substr(0, kept)).append(ending.ending.text);
    return word;
}

}  // namespace vantoli
