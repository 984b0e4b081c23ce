// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/word_sources.h"

#include "suggest/my_words_lines.h"

#include "text/char_sets.h"
#include "text/lines.h"
#include "text/utf8.h"

#include <set>

namespace vantoli {
namespace {

// Turns the texts of word sources into WordRecords, whose positions order words of the same tier.
// Starter rows are comma-separated and strict: a bad field refuses the row. Word list lines are
// tab-separated and lenient, with defaults for what is left out. Lines of my-words are first
// rewritten as list lines, so both go through parse_list_line. The built-in list takes its
// positions after the starter text's last line, so both must be numbered from the same starter
// text.
bool all_devanagari(std::string_view s) {
    const std::u32string chars = decode_utf8(s);
    for (char32_t c : chars) {
        // The range is one Unicode block, so a space, a Latin letter or a zero-width joiner
        // (U+200D) in the word refuses it.
        if (c < 0x0900 || c > 0x097F)
            return false;
    }
    // An empty text passes the loop untested, so it is refused here.
    return !chars.empty();
}

// Field splitting of a starter row: commas outside double quotes separate
// fields; a doubled quote inside quotes is one literal quote.
std::vector<std::string> split_fields(std::string_view line) {
    // Starts with one empty field, so an empty line gives one field and each separating comma adds
    // exactly one more.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quoted && c == ',') {
            fields.emplace_back();
        } else if (!quoted && c == '"') {
            // The quote itself is dropped, and one in mid-field opens quoting too: x"a,b" becomes
            // the single field xa,b.
            quoted = true;
        } else if (quoted && c == '"') {
            if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                // Steps over the second quote of the pair, which would otherwise be read as the
                // closing one.
                ++i;
            } else {
                quoted = false;
            }
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// An unsigned 32-bit decimal with an optional leading "+", or none.
std::optional<std::uint32_t> parse_tier(std::string_view s) {
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return std::nullopt;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after each digit, so `v` is below 2^32 before the next multiplication and the
        // 64-bit sum cannot overflow, however many digits follow.
        if (v > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(v);
}

}  // namespace

std::optional<StarterRow> parse_starter_row(std::string_view line) {
    const std::vector<std::string> fields = split_fields(line);
    // Exactly four separating commas are needed, so notes that contain a comma must be quoted.
    if (fields.size() != 5)
        return std::nullopt;
    StarterRow row;
    row.nepali = trim_white_space(fields[0]);
    if (!all_devanagari(row.nepali))
        return std::nullopt;
    const std::string_view common = trim_white_space(fields[1]);
    if (common != "1" && common != "2" && common != "3")
        return std::nullopt;
    // The check above leaves a single digit, so its first character is the whole value.
    row.common = static_cast<std::uint32_t>(common[0] - '0');
    row.spelling = trim_white_space(fields[2]);
    if (!all_ascii_lower(row.spelling))
        return std::nullopt;
    for (std::string_view piece : split_white_space(fields[3])) {
        // One bad spelling refuses the whole row, not just that spelling.
        if (!all_ascii_lower(piece))
            return std::nullopt;
        row.also_typed_as.emplace_back(piece);
    }
    row.notes = trim_white_space(fields[4]);
    return row;
}

// The check is all or nothing: the header must match, every non-blank row must parse and no word
// may occur twice. A text with only the header passes.
bool check_starter_list(std::string_view text) {
    const std::vector<std::string_view> lines = split_lines(text);
    if (lines.empty() || trim_white_space(lines[0]) != kStarterHeader)
        return false;
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (trim_white_space(lines[i]).empty())
            continue;
        const std::optional<StarterRow> row = parse_starter_row(lines[i]);
        // Words are compared as trimmed by parse_starter_row, so rows that differ only in white
        // space around the word count as duplicates.
        if (!row || !seen.insert(row->nepali).second)
            return false;
    }
    return true;
}

std::optional<WordRecord> parse_list_line(std::string_view line, std::uint32_t position) {
    const std::string_view t = trim_white_space(line);
    if (t.empty() || t.front() == '#')
        return std::nullopt;
    WordRecord r;
    r.position = position;
    const std::size_t tab = t.find('\t');
    if (tab == std::string_view::npos) {
        // A bare word keeps the default tier 3, so at position 7 its rank is 200007.
        r.word = t;
        return r;
    }
    r.word = trim_white_space(t.substr(0, tab));
    if (r.word.empty())
        return std::nullopt;
    const std::string_view rest = t.substr(tab + 1);
    const std::size_t tab2 = rest.find('\t');
    // Without a second tab, `tab2` is npos and substr takes all that is left. A tier that is empty
    // or not a number becomes 3 instead of refusing the line.
    r.tier = parse_tier(trim_white_space(rest.substr(0, tab2))).value_or(3);
    if (tab2 != std::string_view::npos) {
        std::string_view spellings = rest.substr(tab2 + 1);
        // Cuts off whatever follows a third tab.
        spellings = spellings.substr(0, spellings.find('\t'));
        while (true) {
            const std::size_t comma = spellings.find(',');
            const std::string_view piece = trim_white_space(spellings.substr(0, comma));
            // Empty pieces are dropped, so "a,,b" gives a and b. The letters of a spelling are not
            // checked here, unlike in a starter row.
            if (!piece.empty())
                r.also_typed_as.emplace_back(piece);
            // The last piece has been stored by now. Going on would remove npos + 1 bytes, which
            // wraps to 0, and the loop would never end.
            if (comma == std::string_view::npos)
                break;
            spellings.remove_prefix(comma + 1);
        }
    }
    return r;
}

std::optional<std::string> my_words_to_list_line(std::string_view line) {
    const MyWordsLine read = read_my_words_line(line);
    if (read.use != MyWordsLineUse::Used)
        return std::nullopt;
    std::string out(read.word);
    // The tier is fixed at 1, so a word w with spellings a and b becomes w, tab, 1, tab, a,b.
    out += "\t1\t";
    for (std::size_t i = 0; i < read.spellings.size(); ++i) {
        if (i > 0)
            out += ',';
        out += read.spellings[i];
    }
    return out;
}

std::vector<WordRecord> load_starter_records(std::string_view starter_text) {
    std::vector<WordRecord> records;
    const std::vector<std::string_view> starter_lines = split_lines(starter_text);
    for (std::size_t i = 1; i < starter_lines.size(); ++i) {
        if (trim_white_space(starter_lines[i]).empty())
            continue;
        std::optional<StarterRow> row = parse_starter_row(starter_lines[i]);
        // A bad row is left out here and the rest still load, whereas check_starter_list refuses
        // the whole text for it.
        if (!row)
            continue;
        WordRecord r;
        r.word = std::move(row->nepali);
        r.tier = row->common;
        // The position is the line number counted from 1, so the first row after the header gets
        // 2. Blank and bad lines use up their numbers too.
        r.position = static_cast<std::uint32_t>(i + 1);
        r.spelling = std::move(row->spelling);
        r.also_typed_as = std::move(row->also_typed_as);
        records.push_back(std::move(r));
    }
    return records;
}

std::uint32_t list_first_position(std::string_view starter_text) {
    // With 10 starter lines the rows have positions up to 10 and the list begins at 11, so no two
    // records share a position.
    return static_cast<std::uint32_t>(split_lines(starter_text).size() + 1);
}

std::vector<WordRecord> load_list_records(std::string_view word_list_text,
                                          std::uint32_t first_position) {
    std::vector<WordRecord> records;
    const std::vector<std::string_view> list_lines = split_lines(word_list_text);
    for (std::size_t i = 0; i < list_lines.size(); ++i) {
        // Comments and blank lines use up a position as well, so a word's position follows from
        // its line alone.
        std::optional<WordRecord> r =
            parse_list_line(list_lines[i], first_position + static_cast<std::uint32_t>(i));
        if (r)
            records.push_back(std::move(*r));
    }
    return records;
}

std::vector<WordRecord> load_builtin_records(std::string_view starter_text,
                                             std::string_view word_list_text) {
    std::vector<WordRecord> records = load_starter_records(starter_text);
    std::vector<WordRecord> list =
        load_list_records(word_list_text, list_first_position(starter_text));
    records.insert(records.end(), std::make_move_iterator(list.begin()),
                   std::make_move_iterator(list.end()));
    return records;
}

std::vector<WordRecord> load_my_words_records(std::string_view my_words_text) {
    std::vector<WordRecord> records;
    std::uint32_t kept = 0;
    for (std::string_view line : split_lines(my_words_text)) {
        const std::optional<std::string> list_line = my_words_to_list_line(line);
        if (!list_line)
            continue;
        if (std::optional<WordRecord> r = parse_list_line(*list_line, kept)) {
            records.push_back(std::move(*r));
        }
        // Positions start at 0 and count only lines that gave a list line, so skipped lines do not
        // shift the words after them, unlike in load_list_records.
        ++kept;
    }
    return records;
}

}  // namespace vantoli
