// SPDX-License-Identifier: GPL-3.0-or-later
#include "module_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace vantoli::web {

// Wraps a read-only POSIX descriptor that one object owns at a time and closes in its destructor.
std::optional<ModuleFile> ModuleFile::open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    return ModuleFile(fd);
}

// The moved-from object is left with -1, so its destructor does not close the descriptor now owned
// here.
ModuleFile::ModuleFile(ModuleFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

ModuleFile::~ModuleFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

Result<std::size_t> ModuleFile::read(std::span<char> into) {
    for (;;) {
        const ssize_t n = ::read(fd_, into.data(), into.size());
        if (n >= 0)
            return {static_cast<std::size_t>(n), {}};
        // A read interrupted by a signal is tried again; other errors end it with the system's
        // message.
        if (errno != EINTR)
            return Result<std::size_t>::failed(std::strerror(errno));
    }
}

}  // namespace vantoli::web
