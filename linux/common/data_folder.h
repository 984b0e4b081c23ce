#pragma once

#include <filesystem>
#include <optional>

// Where the user's files live on Linux, for the engine and the preferences window.
namespace vantoli::gnome {

inline constexpr char kLearnedFile[] = "learned.tsv";
inline constexpr char kMyWordsFile[] = "my-words.txt";

// $XDG_DATA_HOME/vantoli, or ~/.local/share/vantoli when XDG_DATA_HOME is not
// set to an absolute path; none without a home folder.
std::optional<std::filesystem::path> data_folder();

}  // namespace vantoli::gnome
