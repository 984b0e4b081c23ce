#pragma once

#include "input_file.h"
#include "line_reader.h"

#include "preeti/preeti_to_unicode.h"
#include "roman/transliterate.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vantoli::cli {

// What a text is converted from.
enum class ConversionMode { Roman, RomanClassic, Preeti, Traditional };

struct NamedMode {
    std::string_view name;
    ConversionMode mode;
};

// The names `vantoli convert --from` and the typing page's converter know, in
// the order the tool's help lists them.
inline constexpr std::array kConversionModes{
    NamedMode{"roman", ConversionMode::Roman},
    NamedMode{"roman-classic", ConversionMode::RomanClassic},
    NamedMode{"preeti", ConversionMode::Preeti},
    NamedMode{"traditional", ConversionMode::Traditional},
};

// Converts a file to Devanagari a line at a time, so that the tool and the
// typing page give the same bytes for the same file: every line keeps its end,
// a long line is converted in the reader's pieces, and a line that cannot be
// converted is refused by its number.
class LineConversion {
  public:
    // Converted: a line or a piece of one was appended. Refused: a line is not
    // valid UTF-8 or too long to cut (error() names it). ReadFailed: error()
    // says why the file cannot be read.
    enum class Status { Converted, End, ReadFailed, Refused };

    // `before_wait` is the line reader's: it runs before the file is read.
    LineConversion(ConversionMode mode, const InputFile& file, std::function<void()> before_wait)
        : convert_(converter_for(mode)), reader_(file, std::move(before_wait)) {}

    // Appends the conversion of the next line, or of the next piece of a long
    // line, with its line end to `out`; nothing is appended unless it says
    // Converted.
    Status next(std::string& out);

    const std::string& error() const { return error_; }
    // The bytes of the lines converted so far, line ends included.
    std::size_t bytes_read() const { return bytes_read_; }

  private:
    // Appends the conversion of `text` to `out`; chosen once, as the mode is.
    using Converter = void (*)(LineConversion& self, std::string_view text, std::string& out);
    static Converter converter_for(ConversionMode mode);
    Status refuse(std::string_view why);

    Converter convert_;
    LineReader reader_;
    // The converters keep their buffers from one line to the next.
    RomanConverter roman_{RomanScheme::Standard};
    RomanConverter roman_classic_{RomanScheme::Classic};
    PreetiConverter preeti_;
    std::size_t line_number_ = 1;
    std::size_t bytes_read_ = 0;
    std::string error_;
};

}  // namespace vantoli::cli
