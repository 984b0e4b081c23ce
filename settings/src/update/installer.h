// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/result.h"
#include "signed_files/release.h"

#include <windows.h>

#include <filesystem>
#include <utility>

namespace vantoli::update {

// A saved installer that matched its release, held open for reading with
// writing and deleting denied to every program until it has been started:
// the file that was checked is the file that starts.
class CheckedInstaller {
  public:
    CheckedInstaller(std::filesystem::path path, HANDLE held)
        : path_(std::move(path)), held_(held) {}
    CheckedInstaller(CheckedInstaller&& other) noexcept;
    CheckedInstaller& operator=(CheckedInstaller&& other) noexcept;
    ~CheckedInstaller();

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    HANDLE held_;
};

// Downloads the release's installer, checks its size and SHA-256 against the
// release, saves it as <temporary folder>\Vantoli-Update\Vantoli-Setup-
// <version>.exe and holds it. The held file, or a failure text.
Result<CheckedInstaller> download_installer(const signed_files::Release& release);

// Removes the installers saved in <temporary folder>\Vantoli-Update whose
// version is installed now (or older), and the folder when nothing else is
// left in it. Failures are ignored: the files are only left behind.
void remove_spent_installers();

// Starts the saved installer with its unattended switches, then lets go of the
// file; true when the shell started it. The installer asks for administrator
// rights itself.
bool start_installer(CheckedInstaller installer);

}  // namespace vantoli::update
