// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_sets.h"

#include <array>

namespace vantoli::bench {
namespace {

using namespace std::string_view_literals;

// Holds the fixed Roman and Preeti inputs and hands them out as spans over constexpr arrays. The
// Roman words are stored in one spelling, and classic_spelling derives the other on request.
// Adding, removing or moving an entry changes the batch totals and also the text bench_text
// generates, since it picks words by index, so timings from before and after no longer compare.
constexpr std::array kRomanWords = {
    "namaste"sv,
    "nepaal"sv,
    "nepaalee"sv,
    "kaaThmaaDauM"sv,
    "ghar"sv,
    "paani"sv,
    "bhaat"sv,
    "sanchaar"sv,
    "vidyaalaya"sv,
    "raashtriya"sv,
    "hajur"sv,
    "aamaa"sv,
    "buwaa"sv,
    "didee"sv,
    "bahinee"sv,
    "daai"sv,
    "bhaai"sv,
    "saathee"sv,
    "kitaab"sv,
    "pustak"sv,
    "sahar"sv,
    "gaauNN"sv,
    "khaanaa"sv,
    "chiyaa"sv,
    "doodh"sv,
    "haamee"sv,
    "timee"sv,
    "tapaaiM"sv,
    "uhaaM"sv,
    "garnuhos"sv,
    "dhanyabaad"sv,
    "swaagat"sv,
    "sarakaar"sv,
    "samaachaar"sv,
    "shikshak"sv,
    "gyaan"sv,
    "pradesh"sv,
    "sansad"sv,
    "nirvaachan"sv,
    "swaasthya"sv,
    "aspataal"sv,
    "baaTo"sv,
    "pahaaD"sv,
    "himaal"sv,
    "nadee"sv,
    "jangal"sv,
    "mandir"sv,
    "bajaar"sv,
    "bhaashaa"sv,
    "kathaa"sv,
    "kavitaa"sv,
    "duHkha"sv,
    "sukha"sv,
    "kRiShi"sv,
    "prakRiti"sv,
    "loktantra"sv,
    "bihaana"sv,
    "bholi"sv,
    "hijo"sv,
    "aaja"sv,
    "chhoraa"sv,
    "chhoree"sv,
    "2081"sv,
    "10.5"sv,
    "{email}"sv,
    "www.example.com.np"sv,
    "https://example.org/news"sv,
    "user@example.com"sv,
};

// Key strings of नेपाल, काम, आमा, प्रिय, धर्म, संसार and other everyday words,
// typed the way Preeti typists do (the i sign before its consonant, the reph
// after its syllable). A few use the keys above U+007F that documents decoded
// through Latin-1 contain.
constexpr std::array kPreetiWords = {
    "g]kfn"sv,  "g]kfnL"sv, "sfd"sv,     "cfdf"sv,      "lk|o"sv,  "wd{"sv,   ";+;f/"sv,
    "gd:t]"sv,  "3/"sv,     "kfgL"sv,    "eft"sv,       "lstfa"sv, "zx/"sv,   "ufpF"sv,
    "vfgf"sv,   "lrof"sv,   "b\"w"sv,    "xfdL"sv,      "ltdL"sv,  ";/sf/"sv, ";dfrf/"sv,
    "lzIfs"sv,  "1fg"sv,    "k|b]z"sv,   "kxf8"sv,      "lxdfn"sv, "gbL"sv,   "h\u00cbn"sv,
    "dlGb/"sv,  "ahf/"sv,   "efiff"sv,   "syf"sv,       "sljtf"sv, "s[lif"sv, "wGojfb"sv,
    ":jfut"sv,  "ljBfno"sv, "/fli6|o"sv, "sf7df8f}+"sv, "xh'/"sv,  "a'jf"sv,  "lbbL"sv,
    "alxgL"sv,  "bfO"sv,    "efO"sv,     ";fyL"sv,      "k':ts"sv, "lr7L"sv,  "cfh"sv,
    "ef]ln"sv,  "lxhf]"sv,  "laxfg"sv,   "pQ/"sv,       "k|Zg"sv,  "n]v"sv,   "b'Mv"sv,
    "kf]v/f"sv, "eQmk'/"sv, "qmd"sv,     "P]gf"sv,      "O{Zj/"sv, "sd{"sv,   "5f]/f"sv,
    "@)*!"sv,   "!)=%"sv,   "5."sv,
};

}  // namespace

// The span points into static storage, so nothing is copied and the views stay valid for the whole
// run.
std::span<const std::string_view> roman_words() {
    return kRomanWords;
}

// One entry holds a character above U+007F, stored as more than one byte, so a caller that turns
// these words into key presses has to leave it out, as typing_of does.
std::span<const std::string_view> preeti_words() {
    return kPreetiWords;
}

// Replaces "NN" with "**" and "M" with "*", and copies the rest, a single "N" included:
// "kaaThmaaDauM" gives "kaaThmaaDau*".
std::string classic_spelling(std::string_view word) {
    std::string out;
    // Each replacement is as long as what it replaces, so this is the exact final size.
    out.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        // At the last character substr returns just that one, so a final "N" does not match and
        // nothing is read past the end. Testing the pair first is what keeps "NN" whole.
        if (word.substr(i, 2) == "NN") {
            out += "**";
            // Steps over the second "N"; without it "gaauNN" would end as "gaau**N".
            ++i;
        } else if (word[i] == 'M') {
            out += '*';
        } else {
            out += word[i];
        }
    }
    return out;
}

}  // namespace vantoli::bench
