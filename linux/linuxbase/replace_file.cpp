// SPDX-License-Identifier: GPL-3.0-or-later
#include "replace_file.h"

#include "file_descriptor.h"
#include "write_all.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace vantoli::linuxbase {

// Writes the text to a uniquely named sibling of the target and renames that into place, so both
// names lie in one folder and the rename need not cross filesystems.
bool replace_file(const std::filesystem::path& path, std::string_view text) {
    std::string temporary = path.string() + ".XXXXXX";
    FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0)
        return false;
    const bool written =
        write_all(file.get(), text) == 0 && fchmod(file.get(), 0600) == 0 && fsync(file.get()) == 0;
    // Closed before the rename, so an error reported only at close also keeps the old file.
    const bool closed = file.close();
    if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace vantoli::linuxbase
