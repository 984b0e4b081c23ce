// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/line_conversion.h"

#include "layouts/traditional.h"
#include "text/utf8.h"

namespace vantoli::convert {

// Handles one line, or one piece of a long line, per call. The end, a read failure and a refusal
// all return before anything is added to the output or to the byte count.
LineConversion::Status LineConversion::next(std::string& out) {
    Line line;
    bool piece = false;
    switch (reader_.next(line)) {
        case LineReader::Status::End:
            return Status::End;
        case LineReader::Status::Failed:
            error_ = reader_.error();
            return Status::ReadFailed;
        case LineReader::Status::TooLong:
            return refuse("has more than " + std::to_string(LineReader::kLongestPiece) +
                          " bytes without a space or tab");
        case LineReader::Status::Piece:
            piece = true;
            break;
        case LineReader::Status::Line:
            break;
    }
    // Tested before converting, so the converters get only well-formed text.
    if (!is_valid_utf8(line.content))
        return refuse("is not valid UTF-8");
    convert_(*this, line.content, out);
    out += line.end;
    // Counts input bytes, not converted ones: five bytes of content with a one-byte line end add
    // 6.
    bytes_read_ += line.content.size() + line.end.size();
    if (!piece)
        ++line_number_;  // after a piece, the rest of the same line follows
    return Status::Converted;
}

// The lambdas capture nothing and receive the object as an argument, so the choice of mode is made
// once and holds no pointer to a particular conversion.
LineConversion::Converter LineConversion::converter_for(ConversionMode mode) {
    switch (mode) {
        case ConversionMode::Roman:
            return [](LineConversion& self, std::string_view text, std::string& out) {
                self.roman_.convert(text, out);
            };
        case ConversionMode::RomanClassic:
            return [](LineConversion& self, std::string_view text, std::string& out) {
                self.roman_classic_.convert(text, out);
            };
        case ConversionMode::Preeti:
            return [](LineConversion& self, std::string_view text, std::string& out) {
                self.preeti_.convert(text, out);
            };
        case ConversionMode::Traditional:
            break;
    }
    // Every character from ! to ~ becomes the text of its Traditional key.
    return [](LineConversion&, std::string_view text, std::string& out) {
        // Works byte by byte. The bytes of a multi-byte UTF-8 character all lie outside ! to ~, so
        // such characters are copied whole, as are spaces and tabs.
        for (const char ch : text) {
            if (ch >= '!' && ch <= '~') {
                out += traditional_text(static_cast<char32_t>(ch));
            } else {
                out += ch;
            }
        }
    };
}

LineConversion::Status LineConversion::refuse(std::string_view why) {
    error_ = "line " + std::to_string(line_number_) + " ";
    error_ += why;
    return Status::Refused;
}

}  // namespace vantoli::convert
