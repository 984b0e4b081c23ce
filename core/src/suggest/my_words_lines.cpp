// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/my_words_lines.h"

#include "text/char_sets.h"
#include "text/lines.h"
#include "text/utf8.h"

#include <algorithm>
#include <set>

namespace vantoli {
namespace {

// The Devanagari block, and the two joiners that choose between a half form
// and a full one inside a word.
bool nepali_letters(std::string_view token) {
    const std::u32string chars = decode_utf8(token);
    // Joiners are allowed but do not count as letters, so an empty token or one made of joiners
    // alone is refused.
    bool letter = false;
    for (char32_t c : chars) {
        if (c >= 0x0900 && c <= 0x097F)
            letter = true;
        else if (c != 0x200C && c != 0x200D)
            return false;
    }
    return letter;
}

bool has_non_ascii(std::string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// A token as the message quotes it: a very long one is cut short.
std::string quoted(std::string_view token) {
    constexpr std::size_t kShown = 24;
    // Cut by code points, not bytes: a Devanagari letter takes three bytes in UTF-8, and a cut at
    // a byte count could fall inside one.
    const std::u32string chars = decode_utf8(token);
    std::string out = "\"";
    if (chars.size() <= kShown)
        out += token;
    else
        out += encode_utf8(chars.substr(0, kShown)) + "…";
    return out + "\"";
}

std::string quoted_list(const std::vector<std::string_view>& tokens) {
    std::string out;
    for (std::string_view t : tokens) {
        if (!out.empty())
            out += ", ";
        out += quoted(t);
    }
    return out;
}

// Why spellings were left out: typed on the Nepali keyboard, or holding
// something besides letters.
std::string spelling_advice(const std::vector<std::string_view>& left_out) {
    // One token with a non-ASCII byte is enough to choose the keyboard advice for the whole line;
    // "k2" alone gets the advice about letters.
    const bool nepali_keys = std::any_of(left_out.begin(), left_out.end(), has_non_ascii);
    return nepali_keys ? "Press Ctrl+G before typing spellings."
                       : "Spellings are the letters a to z only.";
}

// Meant for a line with something to report: one that was not used, or a used one with spellings
// left out. The checks run from the word itself to its spellings, and each return narrows what the
// later ones can still meet.
std::string line_note(std::size_t number, const MyWordsLine& line) {
    const std::string at = "Line " + std::to_string(number);
    if (line.problem == MyWordsProblem::NotNepaliWord)
        return at + " was not used: " + quoted(line.word) +
               " is not a word in Nepali letters. Start the line with the Nepali word.";
    // NoSpelling has two causes. Here nothing followed the word; when tokens followed but none was
    // usable, left_out holds them and they are quoted below.
    if (line.problem == MyWordsProblem::NoSpelling && line.left_out.empty())
        return at + " was not used: " + quoted(line.word) +
               " has no spelling. Add the Latin letters you type for it, as in \"ऋचिका richika\".";
    const bool one = line.left_out.size() == 1;
    const std::string which =
        (one ? "the spelling " : "the spellings ") + quoted_list(line.left_out);
    const std::string advice = spelling_advice(line.left_out);
    if (line.problem == MyWordsProblem::NoSpelling)
        return at + " was not used: " + which + (one ? " is" : " are") + " not in Latin letters. " +
               advice;
    // Here the word is in use, and only some of its spellings were dropped.
    return at + ": " + which + (one ? " was left out, as it is" : " were left out, as they are") +
           " not in Latin letters. " + advice;
}

std::string words_text(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " word" : " words");
}

std::string lines_text(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " line" : " lines");
}

}  // namespace

MyWordsLine read_my_words_line(std::string_view line) {
    MyWordsLine out;
    const std::vector<std::string_view> tokens = split_white_space(line);
    // A blank line or a comment keeps the default values. The # counts only at the start of the
    // first token: in "ऋचिका #richika" the second token lands in left_out instead.
    if (tokens.empty() || tokens[0].front() == '#')
        return out;
    out.word = tokens[0];
    for (std::size_t i = 1; i < tokens.size(); ++i)
        (all_ascii_letters(tokens[i]) ? out.spellings : out.left_out).push_back(tokens[i]);
    // The word is checked before the spellings, so a line that fails on both counts is reported
    // for its word.
    if (!nepali_letters(out.word))
        out.problem = MyWordsProblem::NotNepaliWord;
    else if (out.spellings.empty())
        out.problem = MyWordsProblem::NoSpelling;
    out.use = out.problem == MyWordsProblem::None ? MyWordsLineUse::Used : MyWordsLineUse::NotUsed;
    return out;
}

std::string my_words_saved_text(std::string_view text) {
    constexpr std::size_t kNotesShown = 3;
    // A word given on several lines counts once here, while used counts each of its lines.
    std::set<std::string_view> words;
    std::size_t used = 0;
    std::size_t typed = 0;
    std::size_t number = 0;
    std::vector<std::string> notes;
    std::size_t more = 0;
    for (std::string_view raw : split_lines(text)) {
        // Skipped lines are numbered too, so that a note's number matches the line's place in the
        // text.
        ++number;
        const MyWordsLine line = read_my_words_line(raw);
        if (line.use == MyWordsLineUse::Skipped)
            continue;
        ++typed;
        if (line.use == MyWordsLineUse::Used) {
            ++used;
            words.insert(line.word);
        }
        // A used line still gets a note when some of its spellings were left out.
        if (line.use == MyWordsLineUse::Used && line.left_out.empty())
            continue;
        // Only the first three notes are shown in full; with five lines to report, the text ends
        // in "And 2 more lines to look at."
        if (notes.size() < kNotesShown)
            notes.push_back(line_note(number, line));
        else
            ++more;
    }
    std::string out = "Saved: " + words_text(words.size());
    // Lines are mentioned only when they differ from the word count. Four lines typed, three used
    // and two distinct words give "Saved: 2 words, from 3 of 4 lines."; two used lines for one
    // word give "Saved: 1 word, from 2 lines."
    if (used != typed)
        out += ", from " + std::to_string(used) + " of " + lines_text(typed);
    else if (used != words.size())
        out += ", from " + lines_text(used);
    out += '.';
    for (const std::string& note : notes)
        out += "\n" + note;
    if (more > 0)
        out += "\nAnd " + std::to_string(more) + (more == 1 ? " more line" : " more lines") +
               " to look at.";
    return out;
}

}  // namespace vantoli
