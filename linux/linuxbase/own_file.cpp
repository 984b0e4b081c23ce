// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_file.h"

#include "file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vantoli::linuxbase {

std::optional<struct stat> own_file_status(const std::filesystem::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !(S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)))
        return std::nullopt;
    return info;
}

std::optional<std::string> read_own_file(const std::filesystem::path& path) {
    // O_NONBLOCK keeps the open of a FIFO that slipped in since a look from
    // waiting for a writer; fstat then turns it away.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0)
            return bytes;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace vantoli::linuxbase
