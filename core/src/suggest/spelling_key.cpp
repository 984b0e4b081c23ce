// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/spelling_key.h"
#include "suggest/key_letters.h"

#include "text/utf8.h"

#include <array>
#include <optional>

namespace vantoli {
namespace {

// Spells Devanagari words in Latin letters and folds Latin spellings into short keys, so that
// different ways to write a word can meet in one key. derive_spelling walks the code points of a
// word, using the letter tables and vowel_part to place the vowels. spelling_key takes any Latin
// text, such as that result or typed letters, and gives a loose or a strict key. pair_variant then
// works on a finished key, not on a spelling.
std::optional<std::string_view> consonant_name(char32_t c) {
    switch (c) {
        case U'क':
            return "k";
        case U'ख':
            return "kh";
        case U'ग':
            return "g";
        case U'घ':
            return "gh";
        case U'ङ':
            return "ng";
        case U'च':
            return "ch";
        case U'छ':
            return "chh";
        case U'ज':
            return "j";
        case U'झ':
            return "jh";
        case U'ञ':
            return "n";
        case U'ट':
            return "t";
        case U'ठ':
            return "th";
        case U'ड':
            return "d";
        case U'ढ':
            return "dh";
        case U'ण':
            return "n";
        case U'त':
            return "t";
        case U'थ':
            return "th";
        case U'द':
            return "d";
        case U'ध':
            return "dh";
        case U'न':
            return "n";
        case U'प':
            return "p";
        case U'फ':
            return "ph";
        case U'ब':
            return "b";
        case U'भ':
            return "bh";
        case U'म':
            return "m";
        case U'य':
            return "y";
        case U'र':
            return "r";
        case U'ल':
            return "l";
        case U'व':
            return "w";
        case U'श':
            return "sh";
        case U'ष':
            return "sh";
        case U'स':
            return "s";
        case U'ह':
            return "h";
        default:
            return std::nullopt;
    }
}

// Independent vowels, which stand without a consonant. Long ones get doubled letters, which a
// strict key keeps apart from the short ones and a loose key does not.
std::optional<std::string_view> vowel_value(char32_t c) {
    switch (c) {
        case U'अ':
            return "a";
        case U'आ':
            return "aa";
        case U'इ':
            return "i";
        case U'ई':
            return "ii";
        case U'उ':
            return "u";
        case U'ऊ':
            return "uu";
        case U'ऋ':
            return "ri";
        case U'ए':
            return "e";
        case U'ऐ':
            return "ai";
        case U'ओ':
            return "o";
        case U'औ':
            return "au";
        default:
            return std::nullopt;
    }
}

// Dependent vowel signs, with the same values as the independent vowels, so that a vowel is spelt
// alike in both forms.
std::optional<std::string_view> sign_value(char32_t c) {
    switch (c) {
        case U'\u093E':
            return "aa";
        case U'\u093F':
            return "i";
        case U'\u0940':
            return "ii";
        case U'\u0941':
            return "u";
        case U'\u0942':
            return "uu";
        case U'\u0943':
            return "ri";
        case U'\u0947':
            return "e";
        case U'\u0948':
            return "ai";
        case U'\u094B':
            return "o";
        case U'\u094C':
            return "au";
        default:
            return std::nullopt;
    }
}

// A virama takes away the vowel of its consonant. A nukta is the dot below a letter;
// derive_spelling passes over it, so ड with a nukta is spelt like ड.
constexpr char32_t kVirama = 0x094D;
constexpr char32_t kNukta = 0x093C;

// The three numbers are candrabindu, anusvara and visarga. They follow the vowel in the spelling,
// so the "a" has to be written before them: हंस gives "hans".
bool takes_inherent_a(char32_t c) {
    return c == 0x0901 || c == 0x0902 || c == 0x0903 || consonant_name(c) || vowel_value(c);
}

// The vowel that follows a consonant: its sign, nothing after a virama, or the
// inherent "a" before another letter or a mark. Returns the next position.
std::size_t vowel_part(const std::u32string& w, std::size_t p, std::string& out) {
    // A consonant that ends the word gets no "a": घर gives "ghar", not "ghara".
    if (p >= w.size())
        return p;
    if (const auto v = sign_value(w[p])) {
        out += *v;
        return p + 1;
    }
    if (w[p] == kVirama)
        return p + 1;
    if (takes_inherent_a(w[p]))
        out += 'a';
    // The position stays on the letter or mark just looked at, since the caller still has to spell
    // it.
    return p;
}

struct Pair {
    std::string_view letters;
    char loose;
    char strict;
};

// Each pair becomes one key letter. Capitals keep aspirates apart from plain consonants, as K from
// k, and only the long vowels differ between loose and strict. "ph" gives f and "sh" gives s, so
// they match a typed "f" and "s".
constexpr std::array<Pair, 18> kPairs = {{
    {"ch", 'c', 'c'},
    {"kh", 'K', 'K'},
    {"gh", 'G', 'G'},
    {"th", 'T', 'T'},
    {"dh", 'D', 'D'},
    {"ph", 'f', 'f'},
    {"bh", 'B', 'B'},
    {"jh", 'J', 'J'},
    {"sh", 's', 's'},
    {"aa", 'a', 'A'},
    {"ee", 'i', 'I'},
    {"ii", 'i', 'I'},
    {"oo", 'u', 'U'},
    {"uu", 'u', 'U'},
    {"ai", 'E', 'E'},
    {"ei", 'E', 'E'},
    {"au", 'O', 'O'},
    {"ou", 'O', 'O'},
}};

}  // namespace

// Every branch moves p forward, so the loop ends on any input. नेपाल gives "nepaal", whose loose
// key is "nepal" and strict key "nepAl".
std::string derive_spelling(std::string_view word) {
    const std::u32string w = decode_utf8(word);
    std::string out;
    for (std::size_t p = 0; p < w.size();) {
        const char32_t c = w[p];
        // ज्ञ is tested before the single consonants, which would spell it "jn". ज्ञान gives
        // "gyaan".
        if (c == U'ज' && p + 2 < w.size() && w[p + 1] == kVirama && w[p + 2] == U'ञ') {
            out += "gy";
            p = vowel_part(w, p + 3, out);
        } else if (const auto name = consonant_name(c)) {
            out += *name;
            ++p;
            // The nukta stands between the consonant and its vowel sign. Left in place, it would
            // make vowel_part stop there and the sign would be lost.
            if (p < w.size() && w[p] == kNukta)
                ++p;
            p = vowel_part(w, p, out);
        } else if (const auto value = vowel_value(c)) {
            out += *value;
            ++p;
        } else {
            // What is left are marks, digits and characters with no spelling. A vowel sign or
            // virama without a consonant before it adds nothing.
            if (c == 0x0901 || c == 0x0902) {
                out += 'n';
            } else if (c == 0x0903) {
                out += 'h';
            } else if (c >= 0x0966 && c <= 0x096F) {
                out += static_cast<char>('0' + (c - 0x0966));
            }
            ++p;
        }
    }
    return out;
}

std::string spelling_key(std::string_view roman, KeyKind kind) {
    std::string kept;
    kept.reserve(roman.size());
    // Capitals are folded before pairs are read, so a capital in the key can only come from
    // kPairs: "Thulo" gives "Tulo". Everything but ASCII letters and digits is dropped, and the
    // key may end up empty.
    for (char c : roman) {
        if (c >= 'A' && c <= 'Z') {
            kept += static_cast<char>(c + 32);
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            kept += c;
        }
    }
    std::string key;
    key.reserve(kept.size());
    const auto append = [&](char letter) {
        // Doubled consonants count once, judged by key letters and not by typed ones: "bhanne"
        // gives "Bane", and the k from "c" in "ck" absorbs the next k. Repeated key vowels are
        // kept.
        if (!key.empty() && key.back() == letter && !is_key_vowel(letter))
            return;
        key += letter;
    };
    const std::string_view s = kept;
    for (std::size_t i = 0; i < s.size();) {
        // Has to come before the pairs, or "ch" would match and leave an h behind. "chhori" and
        // "chori" both give "cori".
        if (s.size() - i >= 3 && s.substr(i, 3) == "chh") {
            append('c');
            i += 3;
            continue;
        }
        bool paired = false;
        if (s.size() - i >= 2) {
            for (const Pair& p : kPairs) {
                if (s.substr(i, 2) == p.letters) {
                    append(kind == KeyKind::Strict ? p.strict : p.loose);
                    i += 2;
                    paired = true;
                    break;
                }
            }
        }
        if (paired)
            continue;
        // Reached only by a letter that starts no pair, so a "c" here has no h after it and sounds
        // as k. Folding v and w into b lets व, derived as "w", meet all three typed letters.
        switch (s[i]) {
            case 'c':
            case 'q':
                append('k');
                break;
            case 'v':
            case 'w':
                append('b');
                break;
            case 'x':
                append('k');
                append('s');
                break;
            case 'z':
                append('j');
                break;
            default:
                append(s[i]);
                break;
        }
        ++i;
    }
    return key;
}

// Joins a vowel pair that spelling_key left as two letters. "gaai" has the loose key "gai",
// because "aa" is read first, while a typed "gai" gives "gE"; the variant of the first is "gE"
// too.
std::string pair_variant(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        // The zero after the last letter matches no vowel, so a final a is copied as it is.
        const char next = i + 1 < key.size() ? key[i + 1] : '\0';
        if ((c == 'a' || c == 'A') && (next == 'i' || next == 'I')) {
            out += 'E';
            ++i;
        } else if ((c == 'a' || c == 'A') && (next == 'u' || next == 'U')) {
            out += 'O';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace vantoli
