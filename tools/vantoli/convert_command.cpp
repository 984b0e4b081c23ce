/*
 * Turns text from a file or standard input into Devanagari by a named mode. The command parses its
 * arguments, finds the mode in a table that pairs names with conversion functions, and runs the
 * inputs through one loop in the order given. That loop pulls a line or piece from the reader,
 * checks its UTF-8, converts it into a reused buffer and writes it before asking for more. The
 * first input that fails ends the run with its status, so later operands are not opened.
 */
#include "arguments.h"
#include "commands.h"
#include "exit_codes.h"
#include "input_file.h"
#include "line_reader.h"
#include "output.h"

#include "layouts/traditional.h"
#include "preeti/preeti_to_unicode.h"
#include "roman/transliterate.h"
#include "text/utf8.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace vantoli::cli {
namespace {

constexpr std::string_view kName = "convert";

constexpr std::string_view kUsage =
    R"(Usage: vantoli convert --from MODE [FILE...]

Converts UTF-8 text to Devanagari line by line and writes it to standard
output. Reads the FILEs in order, or standard input when no FILE is given.
Lines end at LF; every line keeps its own line end (LF, CR LF, or none at the
end of a file), and a CR elsewhere is part of the line. A line of any length
is converted in pieces of at most 1 MiB, each cut just after a space or tab.

Modes:
  roman          Romanized text, standard scheme
  roman-classic  Romanized text, classic scheme
  preeti         text typed with the Preeti key habits, or taken from a
                 Preeti document
  traditional    keys of the Traditional layout: every character from ! to ~
                 becomes the text of its key, all others stay as they are

Options:
  --from MODE  what the text is (required)
  --help       show this help and exit
  --           every later argument is a FILE, even one starting with --

Exit status:
  0  the text was converted
  1  a FILE cannot be read, a line is not valid UTF-8 or has 1 MiB without a
     space or tab (the file and line are named; what comes before it is
     written completely), or standard output cannot be written
  2  usage error: unknown option or mode, or --from missing
)";

// What a conversion keeps from one line to the next (its buffers).
struct ConverterState {
    // Both schemes are built for each file whatever the mode is, so a table entry can pick its
    // converter without setting anything up.
    RomanConverter roman{RomanScheme::Standard};
    RomanConverter roman_classic{RomanScheme::Classic};
    PreetiConverter preeti;
};

// Appends the conversion of `line` to `out`.
using Converter = void (*)(ConverterState& state, std::string_view line, std::string& out);

// Works byte by byte, yet leaves multi-byte UTF-8 characters whole: their bytes are 0x80 and
// above, or negative where char is signed, so they fall outside '!' to '~' and are copied
// unchanged. Space and tab lie below '!' and are copied too.
void traditional_keys(ConverterState&, std::string_view line, std::string& out) {
    for (const char ch : line) {
        if (ch >= '!' && ch <= '~') {
            out += traditional_text(static_cast<char32_t>(ch));
        } else {
            out += ch;
        }
    }
}

struct Mode {
    std::string_view name;
    Converter convert;
};

// The lambdas capture nothing, so they turn into plain function pointers and the table can be
// constexpr. The error for an unknown mode builds its list from this table, so a mode added here
// shows up there, but the usage text must be edited by hand.
constexpr std::array kModes{
    Mode{"roman", [](ConverterState& state, std::string_view line,
                     std::string& out) { state.roman.convert(line, out); }},
    Mode{"roman-classic", [](ConverterState& state, std::string_view line,
                             std::string& out) { state.roman_classic.convert(line, out); }},
    Mode{"preeti", [](ConverterState& state, std::string_view line,
                      std::string& out) { state.preeti.convert(line, out); }},
    Mode{"traditional", traditional_keys},
};

constexpr std::array kOptions{OptionRule{"--from", true}};

// Writes each line as soon as it is converted, so that an error further on
// leaves complete lines behind.
int convert_file(const InputFile& file, Converter convert) {
    // The reader runs this callback before it waits for input, so lines already converted reach
    // the other end of a pipe or terminal first. It keeps a reference to `file`, which must
    // outlive it.
    LineReader reader(file, [] { flush_output(); });
    Line line;
    ConverterState state;
    std::string converted;  // one buffer for every line
    // The loop has no condition: it is left through the return statements, and a `break` inside
    // the switch just goes on to the conversion below.
    for (std::size_t number = 1;;) {
        bool piece = false;
        switch (reader.next(line)) {
            case LineReader::Status::End:
                return kExitSuccess;
            case LineReader::Status::Failed:
                return input_error(kName, "cannot read " + file.name() + ": " + reader.error());
            case LineReader::Status::TooLong:
                return input_error(kName, file.name() + ": line " + std::to_string(number) +
                                              " has more than " +
                                              std::to_string(LineReader::kLongestPiece) +
                                              " bytes without a space or tab");
            case LineReader::Status::Piece:
                // Remembered until after the write, because the line number must not advance while
                // the rest of the same line is still to come.
                piece = true;
                break;
            case LineReader::Status::Line:
                break;
        }
        // A piece can be checked on its own: it ends just after a space or tab, which are single
        // bytes in UTF-8, so the cut cannot split a character.
        if (!is_valid_utf8(line.content)) {
            return input_error(
                kName, file.name() + ": line " + std::to_string(number) + " is not valid UTF-8");
        }
        // One write per line: the line end joins the converted text.
        converted.clear();
        // Converters append, which is why the buffer is cleared first. `line.end` is empty for a
        // piece, so consecutive pieces join without a break.
        convert(state, line.content, converted);
        converted += line.end;
        write_output(converted);
        // Endless input must not keep converting into an output that refuses it.
        if (output_failed())
            return output_error();
        if (!piece)
            ++number;  // after a piece, the rest of the same line follows
    }
}

}  // namespace

int convert_command(std::span<const std::string> args) {
    const Arguments arguments = parse_arguments(args, kOptions);
    // Comes before the check for --from, so that --help works without a mode.
    if (const std::optional<int> status = help_or_usage_error(arguments, kName, kUsage))
        return *status;
    const std::optional<std::string> from = arguments.value("--from");
    if (!from)
        return usage_error(kName, "--from MODE is missing");
    // Points into the constexpr table, so it stays valid for all the files below.
    const Mode* mode = find_named<Mode>(kModes, *from);
    if (mode == nullptr) {
        return usage_error(
            kName, "unknown mode '" + *from + "' for --from (use " + name_list<Mode>(kModes) + ")");
    }

    if (arguments.operands.empty())
        return convert_file(InputFile::standard_input(), mode->convert);
    // Files are opened one at a time, just before their conversion. If the second of three cannot
    // be opened, the output of the first is already written. Line numbers start again at 1 in each
    // file.
    for (const std::string& path : arguments.operands) {
        const std::optional<InputFile> file = InputFile::open(path);
        if (!file)
            return input_error(kName, "cannot read " + path + ": " + std::strerror(errno));
        if (const int status = convert_file(*file, mode->convert); status != kExitSuccess) {
            return status;
        }
    }
    return kExitSuccess;
}

}  // namespace vantoli::cli
