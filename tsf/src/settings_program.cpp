// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_program.h"

#include "debug_log.h"
#include "module.h"

#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace vantoli::tsf {
namespace {

constexpr wchar_t kProgram[] = L"Vantoli-Settings.exe";

std::filesystem::path library_folder() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(module::handle(), buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            return std::filesystem::path(buffer).parent_path();
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

bool start_settings_program() {
    std::filesystem::path folder = library_folder();
    for (int up = 0; up < 3 && !folder.empty(); ++up, folder = folder.parent_path()) {
        const std::filesystem::path program = folder / kProgram;
        std::error_code error;
        if (!std::filesystem::is_regular_file(program, error))
            continue;
        std::wstring command = L"\"" + program.wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            folder.c_str(), &startup, &process)) {
            debug_log("settings program not started: " +
                      describe_error(HRESULT_FROM_WIN32(GetLastError())));
            return false;
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
    debug_log("settings program not found");
    return false;
}

}  // namespace vantoli::tsf
