// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/files.h"

#include "text/utf8.h"

#include <fstream>
#include <iterator>

namespace vantoli {

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // The stream buffer throws when the system refuses a read after the open
    // (a folder, a locked range, a share that went away): that is a file that
    // cannot be read, like any other.
    try {
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            return std::nullopt;
        return bytes;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

std::optional<std::string> read_utf8_file(const std::filesystem::path& path) {
    std::optional<std::string> bytes = read_whole_file(path);
    if (!bytes || !is_valid_utf8(*bytes))
        return std::nullopt;
    return bytes;
}

}  // namespace vantoli
