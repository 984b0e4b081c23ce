// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/result.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace vantoli::cli {

// A file, or standard input, open for reading bytes; closed with the object.
class InputFile {
  public:
    static InputFile standard_input();
    // The open file, or none with errno set.
    static std::optional<InputFile> open(const std::string& path);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&&) = delete;
    ~InputFile();

    // The name messages give it: the path, or "standard input".
    const std::string& name() const { return name_; }
    int descriptor() const { return fd_; }
    // Reads what is available, up to `into.size()` bytes: the count (0 at the
    // end), or the system's reason it cannot.
    Result<std::size_t> read(std::span<char> into) const;

  private:
    InputFile(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}

    int fd_;
    std::string name_;
};

}  // namespace vantoli::cli
