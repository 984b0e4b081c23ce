// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_file.h"

#include "base.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace vantoli::cli {

// Owns a file descriptor for reading and reports failures through errno or Result. A move passes
// the descriptor on, and the destructor closes it unless it is standard input, which stays open
// for the process.
InputFile InputFile::standard_input() {
    return {platform::kStandardInput, "standard input"};
}

std::optional<InputFile> InputFile::open(const std::string& path) {
    const int fd = platform::open_for_reading(path);
    if (fd < 0)
        return std::nullopt;
    return InputFile(fd, path);
}

Result<std::size_t> InputFile::read(std::span<char> into) const {
    const std::ptrdiff_t n = platform::read_some(fd_, into.data(), into.size());
    if (n < 0)
        return Result<std::size_t>::failed(std::strerror(errno));
    return {static_cast<std::size_t>(n), {}};
}

// The moved-from object keeps -1, so its destructor does not close the descriptor a second time.
InputFile::InputFile(InputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), name_(std::move(other.name_)) {}

InputFile::~InputFile() {
    if (fd_ >= 0 && fd_ != platform::kStandardInput)
        platform::close_file(fd_);
}

}  // namespace vantoli::cli
