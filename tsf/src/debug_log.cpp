// SPDX-License-Identifier: GPL-3.0-or-later
#include "debug_log.h"

#include "file_append.h"

#include "store/settings_store.h"
#include "win/utf16.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace vantoli::tsf {
namespace {

using GetTempPath2Function = DWORD(WINAPI*)(DWORD, LPWSTR);

std::wstring temp_folder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    // GetTempPath2W (newer systems) gives a per-user folder for system processes too.
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    // Looked up at run time because a direct import would keep the library from loading on systems
    // that lack the function.
    const FARPROC found = kernel ? GetProcAddress(kernel, "GetTempPath2W") : nullptr;
    const auto path2 = reinterpret_cast<GetTempPath2Function>(reinterpret_cast<void (*)()>(found));
    const DWORD length = path2 ? path2(MAX_PATH + 1, buffer) : GetTempPathW(MAX_PATH + 1, buffer);
    // On success the length leaves out the terminator; a larger value is the size needed, with
    // nothing usable in the buffer.
    if (length == 0 || length > MAX_PATH)
        return {};
    return std::wstring(buffer, length);
}

std::string program_name() {
    std::vector<wchar_t> buffer(32768);
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A truncated path is reported as the full buffer size, so 32768 counts as failure.
    if (length == 0 || length >= buffer.size())
        return {};
    return win::to_utf8(
        std::filesystem::path(std::wstring(buffer.data(), length)).filename().native());
}

}  // namespace

bool debug_log_on() {
    static const bool on = store::read_dword(store::kDebugLog).value_or(0) != 0;
    return on;
}

void write_debug_line(std::string_view message) {
    const std::wstring folder = temp_folder();
    if (folder.empty())
        return;
    std::string line = program_name();
    line += " pid ";
    line += std::to_string(GetCurrentProcessId());
    line += ": ";
    line += message;
    line += '\n';
    // No separator is added: the temporary path already ends in a backslash.
    const std::wstring path = folder + L"Vantoli-debug.log";
    append_whole_line(path.c_str(), line);
}

std::string describe_error(HRESULT hr) {
    char code[16];
    std::snprintf(code, sizeof(code), "0x%08lX", static_cast<unsigned long>(hr));
    std::string text = code;
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(hr), 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    if (length != 0 && message != nullptr) {
        std::wstring_view view(message, length);
        // System messages end in a line break, which would split the log line: "Unspecified
        // error\r\n" becomes "Unspecified error".
        while (!view.empty() && (view.back() == L'\n' || view.back() == L'\r' ||
                                 view.back() == L' ' || view.back() == L'.'))
            view.remove_suffix(1);
        if (!view.empty())
            text += ' ' + win::to_utf8(view);
    }
    LocalFree(message);
    return text;
}

}  // namespace vantoli::tsf
