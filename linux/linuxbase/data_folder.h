// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>

// Where the user's files live on Linux, for the engine and the preferences window.
namespace vantoli::linuxbase {

inline constexpr char kLearnedFile[] = "learned.tsv";
inline constexpr char kMyWordsFile[] = "my-words.txt";

// $XDG_DATA_HOME/vantoli, or ~/.local/share/vantoli when XDG_DATA_HOME is not
// set to an absolute path; none without a home folder.
std::optional<std::filesystem::path> data_folder();

// Creates the data folder when missing (with its parents), readable by the
// user alone: what it holds says what the user types. False when it cannot
// be made.
bool make_data_folder(const std::filesystem::path& folder);

}  // namespace vantoli::linuxbase
