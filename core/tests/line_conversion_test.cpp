// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/line_conversion.h"
#include "convert/byte_source.h"
#include "convert/conversion_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace vantoli::convert {
namespace {

// Hands out a text at most `chunk` bytes per read, as a pipe may, and fails
// the read numbered `failing_read` (from 1) when it is set.
class TextSource final : public ByteSource {
  public:
    explicit TextSource(std::string text, std::size_t chunk = std::string::npos,
                        std::size_t failing_read = 0)
        : text_(std::move(text)), chunk_(chunk), failing_read_(failing_read) {}

    Result<std::size_t> read(std::span<char> into) override {
        // The count goes up before the comparison, so the first read is number 1 and the default
        // of 0 matches no read.
        if (++reads_ == failing_read_)
            return Result<std::size_t>::failed("Input/output error");
        // Once the text is used up this is 0, which the reader takes as the end of the input. The
        // subtraction can't wrap, because the offset grows by no more than what is left.
        const std::size_t n = std::min({into.size(), chunk_, text_.size() - offset_});
        std::copy_n(text_.data() + offset_, n, into.data());
        offset_ += n;
        return {n, {}};
    }

    std::size_t reads() const { return reads_; }

  private:
    std::string text_;
    std::size_t chunk_;
    std::size_t failing_read_;
    std::size_t offset_ = 0;
    std::size_t reads_ = 0;
};

struct Outcome {
    LineConversion::Status status;
    std::string output;  // everything appended before the conversion stopped
    std::string error;
    std::size_t steps = 0;
};

// Calls next until it gives anything but Converted, with all the text gathered in one string. The
// error is read after the stop, and the output keeps what was converted before it.
Outcome run(LineConversion& conversion) {
    Outcome out;
    for (;;) {
        out.status = conversion.next(out.output);
        if (out.status != LineConversion::Status::Converted)
            break;
        ++out.steps;
    }
    out.error = conversion.error();
    return out;
}

Outcome convert_text(ConversionMode mode, const std::string& text,
                     std::size_t chunk = std::string::npos) {
    // The source is declared first so that it outlives the conversion that reads from it.
    TextSource source(text, chunk);
    LineConversion conversion(mode, source);
    return run(conversion);
}

TEST(LineConversion, EveryLineKeepsItsEndHoweverTheBytesArrive) {
    struct Case {
        ConversionMode mode;
        std::string_view input, expected;
    };
    // A lone \r is not a line end: "{a\rb}" stays one line and its braces pass the text through. A
    // \n inside braces does end the line, so each half is converted by itself and the braces stay.
    // A last line without an end gets none added.
    const Case cases[] = {
        {ConversionMode::Roman, "ka\nkha\n", "क\nख\n"},
        {ConversionMode::Roman, "ka\r\nkha\r\n", "क\r\nख\r\n"},
        {ConversionMode::Roman, "ka\r\nkha", "क\r\nख"},
        {ConversionMode::Roman, "{a\rb}\r\n{c\rd}", "a\rb\r\nc\rd"},
        {ConversionMode::Roman, "{a\nb}\n", "{अ\nब्}\n"},
        {ConversionMode::Roman, "\n\r\n\n", "\n\r\n\n"},
        {ConversionMode::Roman, "", ""},
        {ConversionMode::Roman, "namaste ka/ha\n", "नमस्ते क/ह\n"},
        {ConversionMode::RomanClassic, "namaste ka/ha\n", "नमस्ते कह\n"},
        {ConversionMode::Preeti, "g]kfn\r\n", "नेपाल\r\n"},
        {ConversionMode::Traditional, "k K é\n", "प फ é\n"},
    };
    for (const Case& c : cases) {
        // Small chunks split what belongs together: with one byte per read, \r arrives without its
        // \n and "é" arrives in two halves.
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::string::npos}) {
            SCOPED_TRACE(testing::Message() << "input '" << c.input << "', chunk " << chunk);
            TextSource source{std::string(c.input), chunk};
            LineConversion conversion(c.mode, source);
            const Outcome out = run(conversion);
            EXPECT_EQ(out.status, LineConversion::Status::End);
            EXPECT_EQ(out.output, c.expected);
            EXPECT_EQ(conversion.bytes_read(), c.input.size());
        }
    }
}

TEST(LineConversion, RefusesALineByItsNumberAfterTheLinesBefore) {
    // Ten bytes over the longest piece, with no space or tab to cut at.
    const std::string long_line(LineReader::kLongestPiece + 10, 'a');
    std::string spaced_line;
    // At 8 bytes a word this makes 2,400,000 bytes, more than two of the longest pieces. Counting
    // pieces as lines would give the error after it a number above 2.
    for (int i = 0; i < 300000; ++i)
        spaced_line += "namaste ";
    std::string spaced_converted;
    for (int i = 0; i < 300000; ++i)
        spaced_converted += "नमस्ते ";
    struct Case {
        std::string input, before, error;
    };
    // The first literal is split after \xff because a hex escape takes in every hex digit that
    // follows, and 'a' is one. Input that ends in the middle of a character, as in "kh\xc3", is
    // refused too.
    const Case cases[] = {
        {"ka\r\nkha\nk\xff"
         "a\nga\n",
         "क\r\nख\n", "line 3 is not valid UTF-8"},
        {"ka\nkh\xc3", "क\n", "line 2 is not valid UTF-8"},
        // The pieces of a long line are one line.
        {spaced_line + "\nk\xff\n", spaced_converted + "\n", "line 2 is not valid UTF-8"},
        {long_line + "\nka\n", "", "line 1 has more than 1048576 bytes without a space or tab"},
        {"ka\n" + long_line, "क\n", "line 2 has more than 1048576 bytes without a space or tab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const Outcome out = convert_text(ConversionMode::Roman, c.input);
        EXPECT_EQ(out.status, LineConversion::Status::Refused);
        EXPECT_EQ(out.error, c.error);
        // Nothing of the refused line comes out, not even the valid "k" before its bad byte, and
        // the lines after it are not converted.
        EXPECT_EQ(out.output, c.before);
    }
}

TEST(LineConversion, ConvertsALongLineInPiecesCutAfterASpace) {
    std::string line, expected;
    for (int i = 0; i < 400000; ++i) {
        line += "namaste ";
        expected += "नमस्ते ";
    }
    // The whole input is one line of 3,200,002 bytes without a line end, just over three times the
    // longest piece.
    TextSource source(line + "ka");
    LineConversion conversion(ConversionMode::Roman, source);
    std::string out;
    std::size_t pieces = 0;
    std::size_t largest = 0;
    // The old count is renewed after each piece, so the difference is what one call took. A
    // refusal would end this loop as well; the comparison of the whole output then shows it.
    for (std::size_t before = 0; conversion.next(out) == LineConversion::Status::Converted;
         before = conversion.bytes_read()) {
        largest = std::max(largest, conversion.bytes_read() - before);
        ++pieces;
    }
    EXPECT_EQ(out, expected + "क");
    EXPECT_GT(pieces, 3u) << "a 3.2 MB line is given out in pieces";
    // What the reader holds: the longest piece and at most one read of 64 KiB.
    EXPECT_LE(largest, LineReader::kLongestPiece + 64 * 1024);
}

TEST(LineConversion, ReadsOnlyWhenNoCompleteLineIsLeft) {
    TextSource source("ka\nkha\n");
    LineConversion conversion(ConversionMode::Roman, source);
    std::string out;
    ASSERT_EQ(conversion.next(out), LineConversion::Status::Converted);
    ASSERT_EQ(conversion.next(out), LineConversion::Status::Converted);
    EXPECT_EQ(out, "क\nख\n");
    EXPECT_EQ(source.reads(), 1u) << "both lines came from the first read";
    // The source gives all 7 bytes at once, so the end is known only after a second read returns
    // nothing.
    EXPECT_EQ(conversion.next(out), LineConversion::Status::End);
    EXPECT_EQ(source.reads(), 2u);
}

TEST(LineConversion, ReportsWhyTheSourceCannotBeRead) {
    // The first read gives exactly "ka\nkh" and the second fails. The finished line is kept, while
    // the "kh" still waiting for its end is never converted.
    TextSource source("ka\nkh", 5, 2);
    LineConversion conversion(ConversionMode::Roman, source);
    const Outcome out = run(conversion);
    EXPECT_EQ(out.status, LineConversion::Status::ReadFailed);
    EXPECT_EQ(out.error, "Input/output error");
    EXPECT_EQ(out.output, "क\n");
}

TEST(ConversionMode, NamesAsTheToolAndThePageKnowThem) {
    for (const NamedMode& named : kConversionModes)
        EXPECT_EQ(find_conversion_mode(named.name), &named);
    EXPECT_EQ(find_conversion_mode("preety"), nullptr);
    EXPECT_EQ(find_conversion_mode("Roman"), nullptr);
    EXPECT_EQ(conversion_mode_names(), "roman, roman-classic, preeti or traditional");
}

}  // namespace
}  // namespace vantoli::convert
