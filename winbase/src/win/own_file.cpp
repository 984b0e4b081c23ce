// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/own_file.h"

#include "win/file_handle.h"

namespace vantoli::win {

// Opens the path once without following a link, checks through the open handle that it is an
// ordinary disk file, then collects its bytes in pieces of up to 64 KiB. The checks and the reads
// concern the same file even if the name is replaced meanwhile.
std::optional<std::string> read_own_file(const std::filesystem::path& path) {
    const FileHandle file(CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (file.get() == INVALID_HANDLE_VALUE || GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        not_own_file(info.dwFileAttributes))
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    while (true) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr))
            return std::nullopt;
        // A successful read of zero bytes marks the end, so an empty file gives an empty string,
        // not nullopt.
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

}  // namespace vantoli::win
