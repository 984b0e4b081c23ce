/*
 * Ties a file descriptor to one object, which closes it when it goes.
 */
#include "input_file.h"

#include "platform.h"

#include <utility>

namespace vantoli::cli {

InputFile InputFile::standard_input() {
    return {platform::kStandardInput, "standard input"};
}

std::optional<InputFile> InputFile::open(const std::string& path) {
    const int fd = platform::open_for_reading(path);
    if (fd < 0)
        return std::nullopt;
    return InputFile(fd, path);
}

// The -1 marks the source as empty, so its destructor does not close the descriptor the new object
// now owns.
InputFile::InputFile(InputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), name_(std::move(other.name_)) {}

InputFile::~InputFile() {
    // Standard input belongs to the process, so it stays open.
    if (fd_ >= 0 && fd_ != platform::kStandardInput)
        platform::close_file(fd_);
}

}  // namespace vantoli::cli
