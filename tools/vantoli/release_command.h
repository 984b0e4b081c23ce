#pragma once

#include <span>
#include <string>

namespace vantoli::cli {

// "vantoli release ...": the maintainers' key pair and the two signed files
// of the web site.
int release_command(std::span<const std::string> args);

}  // namespace vantoli::cli
