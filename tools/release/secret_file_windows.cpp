// SPDX-License-Identifier: GPL-3.0-or-later
#include "secret_file.h"

#include "win/utf16.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace vantoli::release {

// The file inherits the folder's access list: a folder in the user's profile
// is the user's own.
std::string create_private_file(const std::string& path, std::string_view bytes) {
    const int fd = _wopen(win::to_utf16(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                          _S_IREAD | _S_IWRITE);
    if (fd < 0)
        return std::strerror(errno);
    while (!bytes.empty()) {
        // _write takes an unsigned count but returns an int, so a chunk stops at INT_MAX;
        // 3,000,000,000 bytes need at least two passes.
        const auto chunk = static_cast<unsigned>(bytes.size() < INT_MAX ? bytes.size() : INT_MAX);
        const int n = _write(fd, bytes.data(), chunk);
        if (n <= 0) {
            // Copied first, as _close can overwrite errno.
            const std::string error = std::strerror(errno);
            _close(fd);
            return error;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (_close(fd) != 0)
        return std::strerror(errno);
    return {};
}

}  // namespace vantoli::release
