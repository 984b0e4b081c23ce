#include "update/installer.h"

#include "update/build_settings.h"
#include "update/file_write.h"
#include "update/installer_file.h"

#include "net/fetch.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>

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

}  // namespace

Result<std::filesystem::path> download_installer(const Release& release) {
    using Saved = Result<std::filesystem::path>;
    // Reading stops one byte past the signed size: a longer body is refused
    // without being held in memory.
    const std::uint64_t size =
        std::min<std::uint64_t>(release.installer_size, net::kInstallerLimit);
    const Result<std::string> body =
        net::fetch(release.installer_url, size, fetch_time_allowed(net::installer_time(size)));
    if (!body.value && body.failure == net::kTooLarge)
        return Saved::failed(std::string(kInstallerMismatch));
    if (!body.value)
        return Saved::failed(body.failure);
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
    return {path, {}};
}

bool start_installer(const std::filesystem::path& path) {
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", path.c_str(), L"/SILENT /SUPPRESSMSGBOXES /NORESTART",
                      nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace vantoli::update
