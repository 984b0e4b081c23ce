// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/spelling_variants.h"

#include "text/utf8.h"

#include <string>

namespace vantoli {
namespace {

// Decides whether one Devanagari text can be a careless writing of another. Both are decoded to
// code points and walked left to right by two cursors, one in the plain text and one in the word.
// At each stop a pair of equal or loosely equal letters is tried first, then a group of letters
// that stands for another group, and last a single mark that may be skipped on one side. Each step
// moves a cursor forward and none goes back, so the first rule that fits decides.
constexpr char32_t kAa = U'\u093E';
constexpr char32_t kVirama = U'\u094D';

// The virama counts too, because the question is whether something replaces or removes the
// consonant's inherent vowel.
bool is_vowel_sign(char32_t c) {
    return (c >= U'\u093E' && c <= U'\u094C') || c == kVirama;
}

// Whether a casual typist's letters for `marked` give `plain`.
bool is_unmarked(char32_t plain, char32_t marked) {
    // The switch is on the word's letter, which makes the test one-way: ु is accepted for ू, but a
    // ू typed where the word has ु ends in the default and fails.
    switch (marked) {
        case U'\u0940':
            return plain == U'\u093F';
        case U'\u0942':
            return plain == U'\u0941';
        case U'आ':
            return plain == U'अ';
        case U'ई':
            return plain == U'इ';
        case U'ऊ':
            return plain == U'उ';
        case U'श':
        case U'ष':
            return plain == U'स';
        case U'व':
            return plain == U'ब';
        case U'ट':
            return plain == U'त';
        case U'ठ':
            return plain == U'थ';
        case U'ड':
            return plain == U'द';
        case U'ढ':
            return plain == U'ध';
        case U'ण':
            return plain == U'न';
        case U'छ':
            return plain == U'च';
        default:
            return false;
    }
}

// `at` may equal the size but not exceed it, or compare throws. A tail shorter than `part`
// compares unequal, so a group is not matched past the end.
bool starts_with(const std::u32string& s, std::size_t at, std::u32string_view part) {
    return s.compare(at, part.size(), part) == 0;
}

}  // namespace

bool is_casual_writing(std::string_view plain, std::string_view word) {
    const std::u32string p = decode_utf8(plain);
    const std::u32string w = decode_utf8(word);
    // Letter groups that casual letters write as other letters: (word, plain).
    static constexpr std::u32string_view kGroups[][2] = {{U"क्ष", U"छ्य"},
                                                         {U"क्ष", U"छ"},
                                                         {U"ज्ञ", U"ग्य"},
                                                         {U"ाइ", U"ै"},
                                                         {U"ाई", U"ै"},
                                                         {U"इ", U"ै"},
                                                         {U"ई", U"ै"},
                                                         {U"ाउ", U"ौ"},
                                                         {U"ाऊ", U"ौ"},
                                                         {U"उ", U"ौ"},
                                                         {U"ऊ", U"ौ"},
                                                         {U"आइ", U"ऐ"},
                                                         {U"आई", U"ऐ"},
                                                         {U"अइ", U"ऐ"},
                                                         {U"आउ", U"औ"},
                                                         {U"आऊ", U"औ"},
                                                         {U"अउ", U"औ"},
                                                         {U"ए", U"ये"},
                                                         {U"\u0943", U"\u094D\u0930\u093F"},
                                                         {U"ं", U"न्"},
                                                         {U"ँ", U"न्"},
                                                         {U"ं", U"म्"},
                                                         {U"ँ", U"म्"},
                                                         {U"ं", U"ङ्"}};
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < p.size() || j < w.size()) {
        if (i < p.size() && j < w.size() && (p[i] == w[j] || is_unmarked(p[i], w[j]))) {
            ++i;
            ++j;
            continue;
        }
        bool grouped = false;
        // The first fitting row wins, so क्ष is tried as छ्य before छ; the other way round, ्य
        // would be left over in the plain text.
        for (const auto& g : kGroups) {
            if (starts_with(w, j, g[0]) && starts_with(p, i, g[1])) {
                i += g[1].size();
                j += g[0].size();
                grouped = true;
                break;
            }
        }
        if (grouped)
            continue;
        // Tried after the groups, so that ं against न् uses up both sides instead of leaving न्
        // without a partner.
        if (j < w.size() && (w[j] == U'\u0901' || w[j] == U'\u0902' || w[j] == U'\u0903')) {
            ++j;  // a nasal mark or the visarga left unwritten
        } else if (j < w.size() && w[j] == kAa && j > 0 && !is_vowel_sign(w[j - 1])) {
            ++j;  // ा written as the inherent vowel
        } else if (i < p.size() && p[i] == kVirama && (j == w.size() || !is_vowel_sign(w[j]))) {
            // Not reached when the word has a vowel sign here: क् against कि fails, since ि is not
            // an inherent vowel.
            ++i;  // an inherent vowel left unwritten
        } else {
            return false;
        }
    }
    // Both texts are used up. Two empty texts also end here.
    return true;
}

}  // namespace vantoli
