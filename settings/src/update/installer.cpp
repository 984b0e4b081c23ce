// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/installer.h"

#include "update/build_settings.h"
#include "update/file_write.h"
#include "update/installer_file.h"
#include "update/program_version.h"

#include "net/fetch.h"
#include "signed_files/limits.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vantoli::update {
namespace {

// GetTempPath2W where the system has it (it gives SYSTEM processes their own
// folder), else GetTempPathW.
std::optional<std::filesystem::path> temporary_folder() {
    using GetTempPath2 = DWORD(WINAPI*)(DWORD, LPWSTR);
    static const auto get_temp_path_2 = reinterpret_cast<GetTempPath2>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTempPath2W")));
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = get_temp_path_2 != nullptr ? get_temp_path_2(MAX_PATH + 1, buffer)
                                                    : GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH)
        return std::nullopt;
    return std::filesystem::path(std::wstring(buffer, length));
}

using Saved = Result<CheckedInstaller>;

// Opens the written installer for reading with writing and deleting denied,
// and reads it back through that handle: another program could have put a
// file of its own there between the write and the open, and once this handle
// is open nobody can any more.
Saved hold_checked(const std::filesystem::path& path, std::string_view bytes) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Saved::failed(system_error_text(GetLastError()));
    CheckedInstaller held(path, file);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size) || static_cast<std::uint64_t>(size.QuadPart) != bytes.size())
        return Saved::failed(std::string(kInstallerMismatch));
    std::vector<char> buffer(1 << 20);
    while (!bytes.empty()) {
        DWORD read = 0;
        if (!ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr))
            return Saved::failed(system_error_text(GetLastError()));
        if (read == 0 || read > bytes.size() ||
            std::string_view(buffer.data(), read) != bytes.substr(0, read)) {
            return Saved::failed(std::string(kInstallerMismatch));
        }
        bytes.remove_prefix(read);
    }
    return {std::move(held), {}};
}

}  // namespace

CheckedInstaller::CheckedInstaller(CheckedInstaller&& other) noexcept
    : path_(std::move(other.path_)), held_(std::exchange(other.held_, INVALID_HANDLE_VALUE)) {}

CheckedInstaller& CheckedInstaller::operator=(CheckedInstaller&& other) noexcept {
    if (this != &other) {
        if (held_ != INVALID_HANDLE_VALUE)
            CloseHandle(held_);
        path_ = std::move(other.path_);
        held_ = std::exchange(other.held_, INVALID_HANDLE_VALUE);
    }
    return *this;
}

CheckedInstaller::~CheckedInstaller() {
    if (held_ != INVALID_HANDLE_VALUE)
        CloseHandle(held_);
}

Saved download_installer(const signed_files::Release& release) {
    // Reading stops one byte past the signed size: a longer body is refused
    // without being held in memory.
    const std::uint64_t size =
        std::min<std::uint64_t>(release.installer_size, signed_files::kInstallerLimit);
    const Result<std::string> body =
        net::fetch(release.installer_url, size, fetch_time_allowed(net::installer_time(size)));
    if (!body.value && body.error == net::kTooLarge)
        return Saved::failed(std::string(kInstallerMismatch));
    if (!body.value)
        return Saved::failed(body.error);
    if (!installer_matches(*body.value, release))
        return Saved::failed(std::string(kInstallerMismatch));

    const std::optional<std::filesystem::path> temp = temporary_folder();
    if (!temp)
        return Saved::failed(system_error_text(GetLastError()));
    const std::filesystem::path folder = *temp / L"Vantoli-Update";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return Saved::failed(system_error_text(static_cast<unsigned long>(error.value())));
    const std::filesystem::path path =
        folder / std::filesystem::path(installer_file_name(release.version));
    const std::string failure = replace_whole_file(path, *body.value);
    if (!failure.empty())
        return Saved::failed(failure);
    return hold_checked(path, *body.value);
}

void remove_spent_installers() {
    const std::optional<std::filesystem::path> temp = temporary_folder();
    if (!temp)
        return;
    const std::filesystem::path folder = *temp / L"Vantoli-Update";
    std::error_code error;
    std::vector<std::filesystem::path> spent;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Names are compared as ASCII: the installer's names are nothing else.
        const std::wstring wide = entry->path().filename().native();
        if (std::any_of(wide.begin(), wide.end(), [](wchar_t c) { return c > 0x7F; }))
            continue;
        std::string name;
        for (const wchar_t c : wide)
            name += static_cast<char>(c);
        if (is_spent_installer(name, kProgramVersion) && entry->is_regular_file(error))
            spent.push_back(entry->path());
    }
    for (const std::filesystem::path& path : spent)
        std::filesystem::remove(path, error);
    // Only an empty folder goes.
    std::filesystem::remove(folder, error);
}

bool start_installer(CheckedInstaller installer) {
    // The file stays held while the shell starts it; the new process has it
    // mapped by the time ShellExecuteW returns.
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", installer.path().c_str(),
                      L"/SILENT /SUPPRESSMSGBOXES /NORESTART", nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace vantoli::update
