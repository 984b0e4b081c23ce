#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantoli {

// The whole file, or none when it cannot be read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);
// The whole file when it can be read and is valid UTF-8.
std::optional<std::string> read_utf8_file(const std::filesystem::path& path);
// Appends bytes, creating the file (not its folder) when missing.
bool append_to_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vantoli
