// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/file_write.h"

#include "win/file_handle.h"
#include "win/utf16.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace vantoli::update {

using win::FileHandle;

std::string system_error_text(unsigned long error) {
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address in
    // `text`, hence the cast pointer to a pointer and the LocalFree below.
    // FORMAT_MESSAGE_IGNORE_INSERTS leaves placeholders such as %1 alone, as no arguments are
    // passed for them.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length == 0 ? std::wstring() : std::wstring(text, length);
    if (text != nullptr)
        LocalFree(text);
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) {
        message.pop_back();
    }
    // The result must not be empty, because the writers below use an empty string to mean success.
    if (message.empty())
        return "error " + std::to_string(error);
    return win::to_utf8(message);
}

std::string write_new_file(const std::filesystem::path& path, std::string_view bytes) {
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        return system_error_text(GetLastError());
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit count, so one call gets at most 16 MiB: 40 MiB goes out as 16,
        // 16 and 8.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 24));
        DWORD written = 0;
        // A call that writes nothing also ends the loop, which could otherwise run forever.
        if (!WriteFile(file.get(), bytes.data(), chunk, &written, nullptr) || written == 0)
            return system_error_text(GetLastError());
        bytes.remove_prefix(written);
    }
    if (!FlushFileBuffers(file.get()))
        return system_error_text(GetLastError());
    return {};
}

std::string replace_whole_file(const std::filesystem::path& path, std::string_view bytes) {
    // Beside the file, so that the move stays on its volume; named for this
    // thread, so that two writers never share one.
    std::filesystem::path temporary = path;
    temporary += L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(GetCurrentThreadId()) + L".new";
    std::string failure = write_new_file(temporary, bytes);
    if (failure.empty() && !MoveFileExW(temporary.c_str(), path.c_str(),
                                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        failure = system_error_text(GetLastError());
    }
    // The error text was taken before this call, so the clean-up cannot change what is reported.
    if (!failure.empty())
        DeleteFileW(temporary.c_str());
    return failure;
}

}  // namespace vantoli::update
