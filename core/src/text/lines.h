// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Line and field helpers shared by every reader of the system's text files.
// White space here is Unicode's White_Space property.
namespace vantoli {

// The lines of a text: split at LF, one CR before an LF dropped with it, a
// last line without LF kept, no empty line after a final LF.
std::vector<std::string_view> split_lines(std::string_view text);
// Removes Unicode White_Space at both ends.
std::string_view trim_white_space(std::string_view text);
// Splits at runs of Unicode White_Space; never gives an empty piece.
std::vector<std::string_view> split_white_space(std::string_view text);
// Every CR LF pair becomes LF; a CR on its own stays.
std::string crlf_to_lf(std::string_view text);
// Every LF gets a CR before it; everything else, a CR included, is copied.
std::string lf_to_crlf(std::string_view text);

}  // namespace vantoli
