// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/line_reader.h"

#include <utility>

namespace vantoli::convert {
namespace {

// Cuts a byte source into lines through one growing buffer, where start_ marks the first byte not
// yet given out. next() looks for an LF from there and calls fill() only when none is found;
// fill() drops the used bytes, so views handed out earlier die with it. A read of zero bytes marks
// the end, after which leftover bytes form a last line without an end.
constexpr std::size_t kReadSize = 64 * 1024;

}  // namespace

LineReader::Status LineReader::next(Line& line) {
    std::size_t searched = start_;
    for (;;) {
        const std::size_t lf = buffer_.find('\n', searched);
        if (lf != std::string::npos) {
            const std::string_view whole(buffer_.data() + start_, lf + 1 - start_);
            const std::size_t end_size =
                whole.size() >= 2 && whole[whole.size() - 2] == '\r' ? 2 : 1;
            line = {whole.substr(0, whole.size() - end_size),
                    whole.substr(whole.size() - end_size)};
            start_ = lf + 1;
            return Status::Line;
        }
        if (at_end_) {
            if (start_ == buffer_.size())
                return Status::End;
            line = {std::string_view(buffer_).substr(start_), {}};
            start_ = buffer_.size();
            return Status::Line;
        }
        if (buffer_.size() - start_ >= kLongestPiece) {
            // The search covers the whole buffer and may hit a space in a line already given out,
            // hence the test against start_.
            const std::size_t cut = buffer_.find_last_of(" \t");
            if (cut == std::string::npos || cut < start_)
                return Status::TooLong;
            line = {std::string_view(buffer_).substr(start_, cut + 1 - start_), {}};
            start_ = cut + 1;
            return Status::Piece;
        }
        // fill() moves start_ to 0, so this is where the new bytes will begin and the old ones are
        // not searched twice.
        searched = buffer_.size() - start_;
        if (!fill())
            return Status::Failed;
    }
}

// Drops the lines already given out and appends what the source has next.
bool LineReader::fill() {
    buffer_.erase(0, start_);
    start_ = 0;
    const std::size_t old_size = buffer_.size();
    buffer_.resize(old_size + kReadSize);
    Result<std::size_t> n = source_.read(std::span(buffer_).subspan(old_size));
    if (!n) {
        error_ = std::move(n.error);
        // Removes the space added for the read, so that a later call does not take its zero bytes
        // for text.
        buffer_.resize(old_size);
        return false;
    }
    buffer_.resize(old_size + *n.value);
    at_end_ = *n.value == 0;
    return true;
}

}  // namespace vantoli::convert
