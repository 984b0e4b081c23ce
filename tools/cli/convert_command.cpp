// SPDX-License-Identifier: GPL-3.0-or-later
#include "base.h"
#include "commands.h"
#include "exit_codes.h"
#include "input_file.h"
#include "messages.h"

#include "convert/byte_source.h"
#include "convert/conversion_mode.h"
#include "convert/line_conversion.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace vantoli::cli {
namespace {

// Converts files or standard input to Devanagari and writes each converted piece as soon as it is
// ready. convert_command checks the arguments and passes the inputs in order to convert_file,
// which calls LineConversion::next until the input ends or something fails. The conversion gets
// its bytes through FlushingSource, which links reading to flushing the output. The first failure
// ends the command with its status, and later files are not opened.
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

constexpr std::array kOptions{OptionRule{"--from", true}};

using convert::ConversionMode;
using convert::LineConversion;

// The file as the conversion reads it: everything converted so far is passed
// on before each read, which may wait for more input.
class FlushingSource final : public convert::ByteSource {
  public:
    explicit FlushingSource(const InputFile& file) : file_(file) {}

    Result<std::size_t> read(std::span<char> into) override {
        flush_output();
        return file_.read(into);
    }

  private:
    // Only a reference is kept, so the InputFile must outlive this source.
    const InputFile& file_;
};

// Writes each line as soon as it is converted, so that an error further on
// leaves complete lines behind.
int convert_file(const InputFile& file, ConversionMode mode) {
    // The conversion reads through source, so source is declared first and destroyed last.
    FlushingSource source(file);
    LineConversion conversion(mode, source);
    std::string converted;  // one buffer for every line
    for (;;) {
        // One write per line: the line end joins the converted text.
        converted.clear();
        // Only Converted goes on to the write below; the other states return. A failed read is
        // reported with the words "cannot read", while refused text is reported under the file's
        // name alone.
        switch (conversion.next(converted)) {
            case LineConversion::Status::End:
                return kExitSuccess;
            case LineConversion::Status::ReadFailed:
                return input_error(kName, "cannot read " + file.name() + ": " + conversion.error());
            case LineConversion::Status::Refused:
                return input_error(kName, file.name() + ": " + conversion.error());
            case LineConversion::Status::Converted:
                break;
        }
        write_output(converted);
        // Endless input must not keep converting into an output that refuses it.
        if (output_failed())
            return output_error();
    }
}

}  // namespace

int convert_command(std::span<const std::string> args) {
    const Arguments arguments = parse_arguments(args, kOptions);
    // A status here means that help was shown or the arguments were wrong, so the command ends
    // before any input is opened.
    if (const std::optional<int> status = help_or_usage_error(arguments, kName, kUsage))
        return *status;
    const std::optional<std::string> from = arguments.value("--from");
    if (!from)
        return usage_error(kName, "--from MODE is missing");
    // An unknown name gives a null pointer, so it is checked before mode->mode is used below, and
    // the message lists the names that are valid.
    const convert::NamedMode* mode = convert::find_conversion_mode(*from);
    if (mode == nullptr) {
        return usage_error(kName, "unknown mode '" + *from + "' for --from (use " +
                                      convert::conversion_mode_names() + ")");
    }

    // The temporary InputFile lives until convert_file returns, which keeps the reference inside
    // FlushingSource valid.
    if (arguments.operands.empty())
        return convert_file(InputFile::standard_input(), mode->mode);
    // Each file is opened only when its turn comes. If the second of three is missing, the first
    // has already been converted and the third is never tried.
    for (const std::string& path : arguments.operands) {
        const std::optional<InputFile> file = InputFile::open(path);
        if (!file)
            return input_error(kName, "cannot read " + path + ": " + std::strerror(errno));
        if (const int status = convert_file(*file, mode->mode); status != kExitSuccess) {
            return status;
        }
    }
    return kExitSuccess;
}

}  // namespace vantoli::cli
