// SPDX-License-Identifier: GPL-3.0-or-later
#include "base.h"
#include "commands.h"
#include "exit_codes.h"
#include "key_names.h"
#include "messages.h"
#include "typing_options.h"

#include "engine/candidate_list.h"
#include "engine/composition_engine.h"
#include "session/typing_session.h"
#include "suggest/learned_picks.h"
#include "suggest/word_index.h"
#include "suggest/word_sources.h"
#include "suggest/word_store.h"
#include "text/utf8.h"

#include <array>
#include <charconv>
#include <vector>

namespace vantoli::cli {
namespace {

// Types each spelling into a session of its own and prints the candidate list that results. The
// command checks the options and turns the spellings into key presses, then lets the given files
// replace parts of the word store, and only then makes the sessions. The lists therefore share
// word data and settings but no typing state. Each ranked entry becomes one line of tab-separated
// fields.
constexpr std::string_view kName = "suggest";

constexpr std::string_view kUsage =
    R"(Usage: vantoli suggest [--scheme SCHEME] [--count N] [--space-as-typed]
                      [--my-words FILE] [--learned FILE] [--no-word-forms]
                      [--before TEXT] [--explain] SPELLING...

Types each SPELLING into a fresh engine with suggestions on and prints its
candidate list, one line per entry: the position from 1 (with * on the entry
selected at first), TAB, the text, and TAB "as typed" on the plain conversion
of the keys. An empty line separates the lists of several SPELLINGs. Nothing
is ever written to a file.

Options:
  --scheme SCHEME   standard (default) or classic
  --count N         how many candidates a list may hold (default 5)
  --space-as-typed  Space takes what was typed: select the as-typed entry
  --my-words FILE   the user's own words (my-words.txt format)
  --learned FILE    learned picks to use (learned.tsv format)
  --no-word-forms   offer no stem + ending forms that the word data does not hold
                    (the lists as they were before such forms were composed)
  --explain         add TAB score TAB rank TAB source to every word line; the
                    source is "starter", "list", "my words", "learned" or
                    "form: STEM + ENDING"; TAB "moved by the word before"
                    follows a word the text before moved up
  --before TEXT     the text before the word: the word it ends with (or a
                    number, or the end of a sentence) moves near candidates
  --help            show this help and exit

Exit status:
  0  every list was printed
  1  a FILE cannot be read or is not valid UTF-8, or standard output cannot
     be written
  2  usage error: unknown option or scheme, a SPELLING with a character that
     has no key, or no SPELLING given
)";

constexpr std::array kOptions{OptionRule{"--scheme", true},   OptionRule{"--count", true},
                              OptionRule{"--my-words", true}, OptionRule{"--learned", true},
                              OptionRule{"--space-as-typed"}, OptionRule{"--explain"},
                              OptionRule{"--no-word-forms"},  OptionRule{"--before", true}};

std::string score_text(float score) {
    // Large enough for every finite float: at most 39 digits before the point, plus a sign, the
    // point and three decimals, 44 in all. This is why the error code of to_chars goes unread.
    std::array<char, 64> buffer{};
    // Three decimals are always written, without regard to the locale: 12.5 becomes "12.500".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), score,
                                      std::chars_format::fixed, 3);
    return std::string(buffer.data(), result.ptr);
}

std::string source_text(const RankedEntry& entry) {
    switch (entry.source) {
        case EntrySource::Starter:
            return "starter";
        case EntrySource::List:
            return "list";
        case EntrySource::MyWords:
            return "my words";
        case EntrySource::Learned:
            return "learned";
        case EntrySource::Form:
            return "form: " + entry.stem + " + " + std::string(entry.ending);
        // The typed entry leaves the switch and gets the text after it, as does a value without a
        // case.
        case EntrySource::Typed:
            break;
    }
    return "as typed";
}

std::string list_lines(const CompositionEngine& engine, bool explain) {
    const std::vector<RankedEntry> ranked = explain_candidates(engine);
    std::string out;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const RankedEntry& entry = ranked[i];
        // Positions are printed from 1 while selected() is compared with the index from 0: if
        // selected() is 0, the first line starts with "1*".
        out += std::to_string(i + 1);
        if (i == engine.selected())
            out += '*';
        out.append("\t").append(entry.text);
        if (entry.as_typed)
            out += "\tas typed";
        // An entry without a score gets none of the three columns, so the number of fields differs
        // from line to line. A scored word might read "2", the text, "1.250", its rank and "list",
        // with tabs between.
        if (explain && entry.score)
            out.append("\t")
                .append(score_text(*entry.score))
                .append("\t")
                .append(std::to_string(entry.rank))
                .append("\t")
                .append(source_text(entry));
        // Tested apart from the score, so the note does not depend on the three columns being
        // there.
        if (explain && entry.moved_by_before)
            out += "\tmoved by the word before";
        out += '\n';
    }
    return out;
}

}  // namespace

int suggest_command(std::span<const std::string> args, WordStore& words) {
    const Arguments arguments = parse_arguments(args, kOptions);
    if (const std::optional<int> status = help_or_usage_error(arguments, kName, kUsage))
        return *status;

    TypingSettings settings;
    // Set directly, because apply_typing_options() handles only the options that it knows by name.
    settings.space_as_typed = arguments.has("--space-as-typed");
    if (const std::optional<int> status = apply_typing_options(arguments, kName, settings))
        return *status;
    if (arguments.operands.empty())
        return usage_error(kName, "no SPELLING given");
    std::vector<std::vector<KeyPress>> spellings;
    // Every spelling is turned into presses before a file is opened, so a character without a key
    // ends the command before the store changes.
    for (const std::string& spelling : arguments.operands) {
        // The reference stays valid through the inner loop because `spellings` grows only at the
        // start of a round.
        std::vector<KeyPress>& presses = spellings.emplace_back();
        for (char c : spelling) {
            // Each byte is looked up as a one-character key name: "Ka" becomes the press for 'K',
            // with Shift, and the press for 'a'. A space or a byte of a non-ASCII character has no
            // such name and is refused.
            const std::optional<KeyPress> press = parse_key(std::string_view(&c, 1));
            if (!press)
                return usage_error(kName,
                                   "SPELLING '" + spelling + "' has a character without a key");
            presses.push_back(*press);
        }
    }

    if (const std::optional<std::string> path = arguments.value("--my-words")) {
        const FileText file = read_text_argument(kName, *path);
        // No text means that the error has already been reported, so only its status is passed on.
        // An empty file still has a text.
        if (!file.text)
            return file.status;
        // The store is changed before any session exists, so the file's words count for every
        // spelling.
        words.replace_user_index(build_word_index(load_my_words_records(*file.text)));
    }
    if (const std::optional<std::string> path = arguments.value("--learned")) {
        const FileText file = read_text_argument(kName, *path);
        if (!file.text)
            return file.status;
        words.replace_learned_picks(load_learned_picks(*file.text));
    }

    words.set_word_forms(!arguments.has("--no-word-forms"));
    const bool explain = arguments.has("--explain");
    const std::optional<std::string> before = arguments.value("--before");
    // Files are checked for UTF-8 when they are read; this text comes straight from the command
    // line and needs its own check before a session gets it.
    if (before && !is_valid_utf8(*before))
        return usage_error(kName, "--before TEXT is not valid UTF-8");
    for (std::size_t s = 0; s < spellings.size(); ++s) {
        // A new session for each spelling keeps the keys of one out of the next. The settings and
        // the text before the word must therefore be given again each time, ahead of the first
        // key.
        TypingSession session(words);
        session.apply_settings(settings);
        if (before)
            session.set_text_before(*before);
        // The answers to the single keys are dropped; only the list that stands after the last key
        // is printed.
        for (const KeyPress& press : spellings[s])
            session.key(press);
        // The empty line goes before every list but the first, so three spellings give two
        // separators and none at the end.
        if (s > 0)
            write_output("\n");
        write_output(list_lines(session.engine(), explain));
    }
    return kExitSuccess;
}

}  // namespace vantoli::cli
