// SPDX-License-Identifier: GPL-3.0-or-later
#include "base.h"
#include "commands.h"
#include "exit_codes.h"
#include "input_file.h"
#include "messages.h"
#include "typing_options.h"

#include "data/embedded_data.h"
#include "roman/transliterate.h"
#include "suggest/before_table.h"
#include "suggest/rank_suggestions.h"
#include "suggest/spelling_key.h"
#include "suggest/word_index.h"
#include "suggest/word_sources.h"
#include "suggest/word_store.h"
#include "text/char_sets.h"
#include "text/lines.h"
#include "text/utf8.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>

// The engine's word rules for the word-data tools (tools/wordlist), so that
// they ask the engine instead of keeping a second copy of its rules.
namespace vantoli::cli {
namespace {

// Answers standard input line by line with the engine's word rules, in one of three modes. The
// arguments are checked first, then the whole input is read and checked as UTF-8, and the mode
// decides the rest. Two modes need nothing but the input; the suggest mode first builds a word
// store of its own from the starter list, the word list and the counts of words that follow
// others. The helpers return finished text with its line ends, and the command writes it out.
constexpr std::string_view kName = "word-data";

constexpr std::string_view kUsage =
    R"(Usage: vantoli word-data keys
       vantoli word-data starter
       vantoli word-data suggest [--starter FILE] [--word-list FILE]
                                 [--running-text FILE [--before-words N] [--before-endings]]
                                 [--before-rule WEIGHT,WITHIN,FLOOR]
                                 [--count N] [--no-word-forms]

For the word-data tools of the repository: applies the engine's word rules to
standard input, one line at a time, and prints one line for each.

Modes:
  keys     each line is a word, optionally followed by TAB and spellings
           separated by spaces; prints the word, TAB, its derived spelling,
           TAB, its loose keys and TAB, its strict keys (keys separated by
           spaces, in the order the word index files them)
  starter  the input is a starter list; prints "accepted" or "rejected" for
           the whole list, then for every line after the first that is not
           blank: its line number, TAB, and either "rejected" or "row" with
           the fields nepali, common, spelling, also_typed_as (separated by
           spaces) and notes, each after a TAB
  suggest  each line is a typed spelling, optionally followed by TAB and the
           text before the word; prints its candidate list with the words
           given by --starter and --word-list (the built-in ones by default),
           reordered by the word before as counted in --running-text (the
           built-in count by default), entries separated by TAB, the as-typed
           entry marked with a leading "="; an empty line for a spelling
           without a list

Options:
  --starter FILE    the starter list to use (suggest)
  --word-list FILE  the word list to use (suggest)
  --running-text FILE  running text (UTF-8, a sentence or paragraph a line)
                    to count the words that follow words in (suggest)
  --before-words N  with --running-text: the N commonest words are contexts
                    of their own (default 0)
  --before-endings  with --running-text: a word's ending is a kind of word
  --before-rule WEIGHT,WITHIN,FLOOR  how far the word before moves words:
                    score units a nat of lift is worth, how far behind the
                    first word a word may be to move, and the nats of a lift
                    that count for nothing (suggest)
  --count N         how many candidates a list may hold (default 9)
  --no-word-forms   offer no stem + ending forms that the data does not hold
  --help            show this help and exit

Exit status:
  0  every line was answered
  1  the input or a FILE cannot be read or is not valid UTF-8, or standard
     output cannot be written
  2  usage error: unknown mode or option, or a bad --count
)";

constexpr std::array kOptions{OptionRule{"--starter", true},      OptionRule{"--word-list", true},
                              OptionRule{"--running-text", true}, OptionRule{"--before-rule", true},
                              OptionRule{"--before-words", true}, OptionRule{"--before-endings"},
                              OptionRule{"--count", true},        OptionRule{"--no-word-forms"}};

std::string joined(const std::vector<std::string>& pieces) {
    std::string out;
    for (const std::string& piece : pieces) {
        // The space goes in only once something has been written: "a" and "b" give "a b", and no
        // pieces give an empty field, which keeps the number of tabs on the line the same.
        if (!out.empty())
            out += ' ';
        out += piece;
    }
    return out;
}

std::string keys_line(std::string_view line) {
    // Without a tab this is npos, and substr(0, npos) then takes the whole line as the word.
    const std::size_t tab = line.find('\t');
    WordRecord record;
    record.word = std::string(line.substr(0, tab));
    if (tab != std::string_view::npos) {
        for (std::string_view spelling : split_white_space(line.substr(tab + 1)))
            record.also_typed_as.emplace_back(spelling);
    }
    // The index is built from this one record, so its first entry belongs to this word. at()
    // throws if the index came out empty, instead of reading past its end.
    const WordIndex index = build_word_index({record});
    const WordEntry& entry = index.entries.at(0);
    return record.word + "\t" + derive_spelling(record.word) + "\t" + joined(entry.loose_keys) +
           "\t" + joined(entry.strict_keys) + "\n";
}

std::string starter_lines(std::string_view text) {
    // The verdict covers the whole list and does not stop the work: the rows are reported one by
    // one below even after "rejected".
    std::string out = check_starter_list(text) ? "accepted\n" : "rejected\n";
    const std::vector<std::string_view> lines = split_lines(text);
    // Starts at 1 to leave out the first line. Blank lines are skipped but still counted, and
    // numbers start from 1, so lines[4] is reported as 5 and can be found in the input.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (trim_white_space(lines[i]).empty())
            continue;
        out += std::to_string(i + 1) + "\t";
        const std::optional<StarterRow> row = parse_starter_row(lines[i]);
        if (!row) {
            out += "rejected\n";
            continue;
        }
        out += "row\t" + row->nepali + "\t" + std::to_string(row->common) + "\t" + row->spelling +
               "\t" + joined(row->also_typed_as) + "\t" + row->notes + "\n";
    }
    return out;
}

std::string suggest_line(WordStore& words, std::string_view line, unsigned count) {
    const std::size_t tab = line.find('\t');
    const std::string_view letters = line.substr(0, tab);
    // An empty line is still an answer, so the output keeps one line for each line of input and a
    // reader can pair them by position.
    if (!all_ascii_letters(letters))
        return "\n";
    // A line without a tab gets an empty context; a tab with nothing after it passes an empty text
    // to before_context() instead.
    const BeforeContext before = tab == std::string_view::npos
                                     ? BeforeContext{}
                                     : words.before_context(line.substr(tab + 1));
    // The plain conversion handed to rank() uses the standard scheme in every case, as this
    // command has no option for the scheme.
    const std::vector<RankedEntry> list = words.rank(
        letters, 0, roman_to_devanagari(letters, RomanScheme::Standard), count, false, before);
    std::string out;
    for (const RankedEntry& entry : list) {
        // Tabs stand only between entries; an empty list leaves just the line end.
        if (!out.empty())
            out += '\t';
        if (entry.as_typed)
            out += '=';
        out += entry.text;
    }
    return out + "\n";
}

// WEIGHT,WITHIN,FLOOR: three numbers, none below 0.
std::optional<BeforeRule> parse_before_rule(std::string_view text) {
    BeforeRule rule;
    // Pointers to the fields in the order in which the text gives them, so one loop can fill all
    // three.
    float* const values[] = {&rule.weight, &rule.within, &rule.floor};
    for (std::size_t i = 0; i < 3; ++i) {
        // The first two numbers must end at a comma and the third takes all that is left. For
        // "1,2,3,4" the last part is "3,4", where from_chars stops at the comma, so the rule is
        // refused; "1,2" fails for want of a second comma.
        const std::size_t comma = i < 2 ? text.find(',') : text.size();
        if (comma == std::string_view::npos)
            return std::nullopt;
        const std::string_view part = text.substr(0, comma);
        const auto result = std::from_chars(part.data(), part.data() + part.size(), *values[i]);
        // The number has to fill its part to the end, so "2x" and an empty part are refused, and
        // so is "2 " with a space after it.
        if (result.ec != std::errc() || result.ptr != part.data() + part.size() || *values[i] < 0)
            return std::nullopt;
        // Drops the number and its comma: "0.5,2,1" leaves "2,1". The last number has no comma to
        // drop.
        text.remove_prefix(i < 2 ? comma + 1 : comma);
    }
    return rule;
}

std::optional<std::string> read_standard_input() {
    const InputFile input = InputFile::standard_input();
    std::string text;
    char buffer[65536];
    for (;;) {
        const std::ptrdiff_t n = platform::read_some(input.descriptor(), buffer, sizeof buffer);
        // No value stands for a failed read only; an empty input gives an empty string.
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// The named file's text, or the built-in text when no file is named.
std::optional<std::string> data_text(const Arguments& arguments, std::string_view option,
                                     std::string_view builtin, int& status) {
    const std::optional<std::string> path = arguments.value(option);
    // `status` is left alone for the built-in text. The caller may therefore pass the same
    // variable to several calls, and needs it only when no value comes back.
    if (!path)
        return std::string(builtin);
    // Not const, so that the text can be moved out below instead of copied.
    FileText file = read_text_argument(kName, *path);
    status = file.status;
    return std::move(file.text);
}

}  // namespace

int word_data_command(std::span<const std::string> args) {
    const Arguments arguments = parse_arguments(args, kOptions);
    if (const std::optional<int> status = help_or_usage_error(arguments, kName, kUsage))
        return *status;
    if (arguments.operands.size() != 1)
        return usage_error(kName, "give one mode: keys, starter or suggest");
    // The mode is checked before standard input is read, so a mistyped mode is reported at once
    // instead of after the input has ended.
    const std::string& mode = arguments.operands[0];
    if (mode != "keys" && mode != "starter" && mode != "suggest")
        return usage_error(kName, "unknown mode '" + mode + "' (use keys, starter or suggest)");
    TypingSettings settings;
    // Set before the options are applied, so that --count replaces it.
    settings.suggestion_count = 9;
    if (const std::optional<int> status = apply_typing_options(arguments, kName, settings))
        return *status;

    const std::optional<std::string> input = read_standard_input();
    if (!input)
        return input_error(kName,
                           "cannot read standard input: " + std::string(std::strerror(errno)));
    // Checked once for the whole input, ahead of all modes, so the helpers are given only valid
    // UTF-8.
    if (!is_valid_utf8(*input))
        return input_error(kName, "standard input is not valid UTF-8");
    if (mode == "starter") {
        write_output(starter_lines(*input));
        return kExitSuccess;
    }
    if (mode == "keys") {
        // The lines are views into `input`, which lives until the command returns.
        for (std::string_view line : split_lines(*input))
            write_output(keys_line(line));
        return kExitSuccess;
    }
    // Receives the status of whichever data_text() call fails; it is returned only in that case.
    int status = kExitSuccess;
    // The two lists are chosen independently: naming only --starter keeps the built-in word list,
    // and the other way round.
    const std::optional<std::string> starter =
        data_text(arguments, "--starter", data::starter_words_csv, status);
    if (!starter)
        return status;
    const std::optional<std::string> word_list =
        data_text(arguments, "--word-list", data::word_list_tsv, status);
    if (!word_list)
        return status;
    // Declared ahead of the store, and so destroyed after it, because the store is built from the
    // tables of this storage. It stays empty when no running text is given.
    std::optional<BeforeStorage> counted;
    if (arguments.value("--running-text")) {
        // The option is known to be present here, so the empty built-in text is not used.
        const std::optional<std::string> text = data_text(arguments, "--running-text", {}, status);
        if (!text)
            return status;
        // The two limits matter only for counting, so --before-endings and --before-words are
        // looked at only when there is a running text.
        BeforeLimits limits;
        limits.endings = arguments.has("--before-endings");
        if (const std::optional<std::string> n = arguments.value("--before-words")) {
            const auto result =
                std::from_chars(n->data(), n->data() + n->size(), limits.word_contexts);
            // The whole value must be a number that fits: "10x" stops at the 'x' and is refused,
            // as is a value too large for the field.
            if (result.ec != std::errc() || result.ptr != n->data() + n->size())
                return usage_error(kName, "--before-words needs a count");
        }
        counted = build_before_table(*text, limits);
    }
    // Counts from the running text take the place of the embedded tables; the two are not merged.
    WordStore words(build_word_index(load_builtin_records(*starter, *word_list)),
                    counted ? counted->tables() : embedded_before_tables());
    words.set_word_forms(!arguments.has("--no-word-forms"));
    // Without the option the store keeps the rule it was built with. Word forms and rule are both
    // set before the first line is ranked, so they hold for all lines.
    if (const std::optional<std::string> rule = arguments.value("--before-rule")) {
        const std::optional<BeforeRule> parsed = parse_before_rule(*rule);
        if (!parsed)
            return usage_error(kName, "--before-rule needs three numbers, WEIGHT,WITHIN,FLOOR");
        words.set_before_rule(*parsed);
    }
    // One store serves all the lines, so the lists are loaded and indexed only once.
    for (std::string_view line : split_lines(*input))
        write_output(suggest_line(words, line, settings.suggestion_count));
    return kExitSuccess;
}

}  // namespace vantoli::cli
