// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/lines.h"

#include "text/char_sets.h"
#include "text/utf8.h"

namespace vantoli {

// Splits, trims and converts line endings. The splitters and trim_white_space return views into
// the caller's text, so their results hold only while that text lives and stays unchanged, whereas
// the two line-ending converters build new strings. White space is tested one scalar value at a
// time through decode_at, whose length is at least 1 even for malformed bytes, so those loops
// advance and keep such bytes as ordinary content.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        // Without an LF the CR is content: "a\r\nb\r" gives "a" and "b\r".
        if (lf != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos)
            break;
        text.remove_prefix(lf + 1);
    }
    return lines;
}

std::string_view trim_white_space(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t length = 0;
        if (!is_unicode_white_space(decode_at(text, begin, length)))
            break;
        begin += length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // Step back to the start of the last scalar value.
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0u) == 0x80u)
            --start;
        std::size_t length = 0;
        // A length that stops short of the end means stray continuation bytes follow, as in a
        // space followed by 0x80; trimming stops there so that those bytes are kept.
        if (!is_unicode_white_space(decode_at(text, start, length)) || start + length != end)
            break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::vector<std::string_view> split_white_space(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t piece_start = std::string_view::npos;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const bool space = is_unicode_white_space(decode_at(text, i, length));
        if (space && piece_start != std::string_view::npos) {
            pieces.push_back(text.substr(piece_start, i - piece_start));
            piece_start = std::string_view::npos;
        } else if (!space && piece_start == std::string_view::npos) {
            piece_start = i;
        }
        i += length;
    }
    if (piece_start != std::string_view::npos)
        pieces.push_back(text.substr(piece_start));
    return pieces;
}

std::string crlf_to_lf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops only the CR directly before the LF, so CR CR LF becomes CR LF.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i];
    }
    return out;
}

std::string lf_to_crlf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

}  // namespace vantoli
