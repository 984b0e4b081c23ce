#pragma once

#include "update/release.h"
#include "update/result.h"

#include <filesystem>

namespace vantoli::update {

// Downloads the release's installer, checks its size and SHA-256 against the
// release, and saves it as <temporary folder>\Vantoli-Update\Vantoli-Setup-
// <version>.exe. The full path, or a failure text.
Result<std::filesystem::path> download_installer(const Release& release);

// Starts the saved installer with its unattended switches; true when the shell
// started it. The installer asks for administrator rights itself.
bool start_installer(const std::filesystem::path& path);

}  // namespace vantoli::update
