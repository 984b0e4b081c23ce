// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/byte_source.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vantoli::convert {

// One line of text: its content and its end ("\n", "\r\n", or empty for a
// last line without LF). A CR anywhere else belongs to the content.
struct Line {
    std::string_view content;
    std::string_view end;
};

// Splits a source's bytes into lines at LF. It reads only when no complete
// line is left, so a source that writes out what was converted before it
// reads has written everything it can before it waits for more input.
//
// Memory stays bounded whatever the input: a line that grows past
// kLongestPiece bytes is given out in pieces, each ending just after its last
// space or tab (where no conversion joins what comes before with what comes
// after), and one with no space or tab in that stretch is refused.
class LineReader {
  public:
    static constexpr std::size_t kLongestPiece = 1 << 20;

    // Piece: the start or a middle part of a long line, without a line end;
    // the rest follows. TooLong: kLongestPiece bytes without a space or tab.
    enum class Status { Line, Piece, End, Failed, TooLong };

    explicit LineReader(ByteSource& source) : source_(source) {}

    // The line stays valid until the next call.
    Status next(Line& line);

    // Why reading failed, after Status::Failed.
    const std::string& error() const { return error_; }

  private:
    bool fill();

    ByteSource& source_;
    std::string buffer_;
    std::size_t start_ = 0;
    bool at_end_ = false;
    std::string error_;
};

}  // namespace vantoli::convert
