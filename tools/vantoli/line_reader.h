#pragma once

#include "input_file.h"

#include <functional>
#include <string>
#include <string_view>

namespace vantoli::cli {

// One line of text: its content and its end ("\n", "\r\n", or empty for a
// last line without LF). A CR anywhere else belongs to the content.
struct Line {
    std::string_view content;
    std::string_view end;
};

// Splits a file into lines at LF. It reads only when no complete line is left,
// and calls `before_wait` first, so a caller that writes each line as it goes
// has written everything it can before the reader waits for more input.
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

    LineReader(const InputFile& file, std::function<void()> before_wait)
        : file_(file), before_wait_(std::move(before_wait)) {}

    // The line stays valid until the next call.
    Status next(Line& line);

    // Why reading failed, after Status::Failed.
    const std::string& error() const { return error_; }

  private:
    bool fill();

    const InputFile& file_;
    std::function<void()> before_wait_;
    std::string buffer_;
    std::size_t start_ = 0;
    bool at_end_ = false;
    std::string error_;
};

}  // namespace vantoli::cli
