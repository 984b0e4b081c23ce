/*
 * Writes the text to a temporary file beside the target and renames it over the target, so a
 * reader finds the old content or the new, never a part.
 */
#include "replace_file.h"

#include "write_all.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace vantoli::linuxbase {

bool replace_file(const std::filesystem::path& path, std::string_view text) {
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // Synced before the rename, so the new name does not come to stand for unwritten data.
    const bool written = write_all(fd, text) == 0 && fchmod(fd, 0600) == 0 && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace vantoli::linuxbase
