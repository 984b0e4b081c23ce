// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_append.h"

#include "file_descriptor.h"
#include "write_all.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace vantoli::linuxbase {
namespace {

// A writer holds the lock for one write only; one that does not let go in
// this time (a program stopped in a debugger) is not waited for any longer.
constexpr int kLockTries = 200;
constexpr useconds_t kLockPauseUs = 5000;

// flock: the whole file, between processes, released when the file closes.
bool lock_with_deadline(int fd) {
    for (int i = 0; i < kLockTries; ++i) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        usleep(kLockPauseUs);
    }
    return false;
}

bool ends_inside_a_line(int fd, off_t size) {
    char last = '\n';
    return size > 0 && pread(fd, &last, 1, size - 1) == 1 && last != '\n';
}

}  // namespace

int append_whole_line(const std::filesystem::path& path, std::string_view line) {
    const linuxbase::FileDescriptor file(open(
        path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (file.get() < 0)
        return errno;
    // Only a regular file of the user's own takes the line: not a link's
    // target, nor a FIFO or a device that would hold the key up.
    struct stat opened {};
    if (fstat(file.get(), &opened) != 0)
        return errno;
    if (!S_ISREG(opened.st_mode))
        return EINVAL;
    // Without the lock the line is still written in one append; the lock only
    // keeps the end-of-file checks below from racing another appender.
    const bool locked = lock_with_deadline(file.get());
    struct stat before {};
    if (fstat(file.get(), &before) != 0)
        return errno;
    std::string bytes;
    if (locked && ends_inside_a_line(file.get(), before.st_size))
        bytes.push_back('\n');
    bytes.append(line);
    const int error = linuxbase::write_all(file.get(), bytes);
    if (error != 0 && locked) {
        // Nobody else appended meanwhile, so the end is ours to take back.
        if (ftruncate(file.get(), before.st_size) != 0)
            return errno;
    }
    return error;
}

}  // namespace vantoli::linuxbase
