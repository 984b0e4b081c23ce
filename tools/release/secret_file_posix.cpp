// SPDX-License-Identifier: GPL-3.0-or-later
#include "secret_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantoli::release {

std::string create_private_file(const std::string& path, std::string_view bytes) {
    // O_EXCL makes the test for an existing file and the creation one step, and the mode applies
    // from the first moment, before any byte is written.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::strerror(errno);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Saved before close, which may overwrite errno.
            const std::string error = std::strerror(errno);
            ::close(fd);
            return error;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // Some file systems report a failed write only at close.
    if (::close(fd) != 0)
        return std::strerror(errno);
    return {};
}

}  // namespace vantoli::release
