#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantoli::update {

// Writes the bytes as the whole file, creating or truncating it. Empty on
// success, else the system's description of the error.
std::string write_whole_file(const std::filesystem::path& path, std::string_view bytes);

// The system's description of a Windows error, without the final line break.
std::string system_error_text(unsigned long error);

}  // namespace vantoli::update
