// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/byte_source.h"
#include "convert/conversion_mode.h"
#include "convert/line_reader.h"

#include "preeti/preeti_to_unicode.h"
#include "roman/transliterate.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vantoli::convert {

// Converts a document to Devanagari a line at a time, so that the tool and the
// typing page give the same bytes for the same file: every line keeps its end,
// a long line is converted in the reader's pieces, and a line that cannot be
// converted is refused by its number.
class LineConversion {
  public:
    // Converted: a line or a piece of one was appended. Refused: a line is not
    // valid UTF-8 or too long to cut (error() names it). ReadFailed: error()
    // says why the source cannot be read.
    enum class Status { Converted, End, ReadFailed, Refused };

    // The conversion reads `source` as it goes and holds on to it.
    LineConversion(ConversionMode mode, ByteSource& source)
        : convert_(converter_for(mode)), reader_(source) {}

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

}  // namespace vantoli::convert
