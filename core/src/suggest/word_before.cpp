// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/word_before.h"

#include "text/char_sets.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace vantoli {
namespace {

// The character that ends at byte `end` (exclusive) and where it starts.
char32_t decode_before(std::string_view text, std::size_t end, std::size_t& start) {
    // `end` must be above 0, or this wraps round.
    start = end - 1;
    // Steps back over continuation bytes (10xxxxxx), to at most four bytes in all, the longest
    // UTF-8 character.
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    std::size_t length = 0;
    const char32_t c = decode_at(text, start, length);
    // When the bytes do not form one character ending exactly at `end`, the last byte alone is
    // given as U+FFFD. The callers thus still move back by one byte and their loops end.
    if (start + length != end) {
        start = end - 1;
        return U'\uFFFD';
    }
    return c;
}

bool is_sign(char32_t c) {
    // U+093D, the avagraha, lies inside this range but is a letter that starts_word accepts.
    return (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F && c != 0x093D) ||
           (c >= 0x0951 && c <= 0x0957) || c == 0x0962 || c == 0x0963 || c == 0x200C || c == 0x200D;
}

bool is_passed_over(char32_t c) {
    switch (c) {
        case U'"':
        case U'\'':
        case U'(':
        case U')':
        case U'[':
        case U']':
        case U'{':
        case U'}':
        case U'\u2018':
        case U'\u2019':
        case U'\u201C':
        case U'\u201D':
            return true;
        default:
            // Line breaks are white space too, but they must stop the loop in before_key so that
            // it can report a start.
            return c != U'\n' && c != U'\r' && is_unicode_white_space(c);
    }
}

bool ends_sentence(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\u0964' || c == U'\u0965' || c == U'.' || c == U'?' ||
           c == U'!';
}

}  // namespace

bool starts_word(char32_t c) {
    return (c >= 0x0904 && c <= 0x0939) || c == 0x093D || c == 0x0950 ||
           (c >= 0x0958 && c <= 0x0961) || (c >= 0x0972 && c <= 0x097F);
}

bool is_word_char(char32_t c) {
    return starts_word(c) || is_sign(c) || c == 0x0971;
}

// Skips back over spaces, quotes and brackets, then sorts by the first character left. Only a word
// character leads on to reading a whole word. The word returned is a view into `text` and lives no
// longer than it.
BeforeKey before_key(std::string_view text) {
    std::size_t end = text.size();
    std::size_t start = 0;
    char32_t c = 0;
    for (;;) {
        if (end == 0)
            return {BeforeKind::Start, {}};
        c = decode_before(text, end, start);
        if (!is_passed_over(c))
            break;
        end = start;
    }
    if (ends_sentence(c))
        return {BeforeKind::Start, {}};
    if (c == U',' || c == U';' || c == U':')
        return {BeforeKind::Clause, {}};
    if (is_ascii_digit(c) || (c >= 0x0966 && c <= 0x096F))
        return {BeforeKind::Number, {}};
    if (!is_word_char(c))
        return {BeforeKind::Unknown, {}};
    std::size_t word_start = start;
    // `word_start` goes back over every word character, `first` only to letters, so it ends at the
    // leftmost letter. For "ाक" the word is क.
    std::size_t first = start;
    while (word_start > 0) {
        std::size_t s = 0;
        const char32_t p = decode_before(text, word_start, s);
        if (!is_word_char(p))
            break;
        word_start = s;
        if (starts_word(p))
            first = s;
    }
    // A word starts with a letter: signs in front of its first letter are not part of it.
    std::size_t length = 0;
    // No letter was found, only signs, and `first` still stands on the last of them.
    if (!starts_word(decode_at(text, first, length)))
        return {BeforeKind::Unknown, {}};
    const std::string_view word = text.substr(first, end - first);
    if (is_number_word(word))
        return {BeforeKind::Number, word};
    return {word.ends_with("भन्दा") ? BeforeKind::Comparison : BeforeKind::Word, word};
}

// The cardinal numbers a counter or a postposition follows as often as it
// follows digits (दुई जना, तीन वटा, सय मा). छ and नौ are left out: they are
// as often "is" and "new".
bool is_number_word(std::string_view word) {
    // Compared byte for byte, which is why पाँच and पांच are both listed.
    static constexpr std::array<std::string_view, 27> kNumbers{
        "एक",   "दुई",   "तीन", "चार",   "पाँच", "पांच",   "सात",  "आठ",    "दस",
        "एघार", "बाह्र", "बीस", "पच्चीस", "तीस", "चालीस", "पचास", "साठी",  "सत्तरी",
        "असी",  "नब्बे",  "सय",  "हजार",  "लाख", "करोड",  "दर्जन", "दर्जनौं", "सयौं"};
    return std::find(kNumbers.begin(), kNumbers.end(), word) != kNumbers.end();
}

// Goes back over signs to the nearest other character and returns from there: in घरको it passes ो
// and stops at क, giving को.
std::string_view word_ending(std::string_view word) {
    std::size_t end = word.size();
    while (end > 0) {
        std::size_t start = 0;
        const char32_t c = decode_before(word, end, start);
        if (!is_sign(c))
            return word.substr(start);
        end = start;
    }
    // Signs alone come back whole, and an empty word comes back empty.
    return word;
}

}  // namespace vantoli
