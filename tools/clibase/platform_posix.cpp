// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace vantoli::clibase::platform {

std::vector<std::string> arguments(int argc, char** argv) {
    // An argc of 0 leaves no program name to skip, and the range is then empty.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void prepare_standard_streams() {}

int open_for_reading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

std::ptrdiff_t read_some(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        // A signal can interrupt the read before any data arrives; that is retried, while other
        // errors reach the caller with errno intact.
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

void close_file(int fd) {
    ::close(fd);
}

}  // namespace vantoli::clibase::platform
