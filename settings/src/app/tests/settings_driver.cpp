// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_driver.h"

#include "store/settings_store.h"
#include "text/files.h"
#include "win/utf16.h"

#include <array>
#include <fstream>
#include <vector>

namespace vantoli::app::testing {
namespace {

// Runs the settings program as a separate process and works it through window messages, while
// preparing and cleaning the registry values and files it uses. A start merges the environment
// changes into this process's own variables, launches the program and waits until a visible window
// of the right class and process id appears. The page and control helpers then send messages to
// that window, and these return only after the program has handled them, so a test can check the
// outcome straight away. Closing posts a message instead and waits on the process handle.
std::vector<wchar_t> environment_block(const EnvironmentChanges& changes) {
    std::map<std::wstring, std::wstring> variables;
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* p = block; *p != L'\0'; p += wcslen(p) + 1) {
        const std::wstring entry(p);
        // The search starts at index 1 because Windows keeps entries such as "=C:=C:\dir", whose
        // names begin with an equals sign; this one is split into "=C:" and "C:\dir".
        const std::size_t equals = entry.find(L'=', 1);
        if (equals != std::wstring::npos)
            variables[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    FreeEnvironmentStringsW(block);
    for (const auto& [name, value] : changes) {
        if (value)
            variables[name] = *value;
        else
            variables.erase(name);
    }
    // CreateProcessW expects each "name=value" to end in a null, with one more null closing the
    // whole block.
    std::vector<wchar_t> out;
    for (const auto& [name, value] : variables) {
        const std::wstring entry = name + L"=" + value;
        out.insert(out.end(), entry.begin(), entry.end());
        out.push_back(L'\0');
    }
    out.push_back(L'\0');
    return out;
}

// Carries the wanted process id into the EnumWindows callback and the match back out; the window
// stays null if nothing matched.
struct FoundWindow {
    DWORD pid;
    HWND window;
};

// Returning FALSE stops the enumeration at the first match. Hidden windows are passed over, so a
// window that exists but is not yet shown does not count as found.
BOOL CALLBACK find_window_of(HWND window, LPARAM param) {
    auto* found = reinterpret_cast<FoundWindow*>(param);
    wchar_t name[64];
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == found->pid && GetClassNameW(window, name, 64) > 0 &&
        std::wstring_view(name) == L"VantoliSettings" && IsWindowVisible(window)) {
        found->window = window;
        return FALSE;
    }
    return TRUE;
}

// Unlike find_window_of, this counts hidden windows too, and those of every process.
BOOL CALLBACK count_window(HWND window, LPARAM param) {
    wchar_t name[64];
    if (GetClassNameW(window, name, 64) > 0 && std::wstring_view(name) == L"VantoliSettings")
        ++*reinterpret_cast<int*>(param);
    return TRUE;
}

std::optional<PROCESS_INFORMATION> start(const std::filesystem::path& exe,
                                         const std::wstring& arguments,
                                         const EnvironmentChanges& env) {
    // The arguments follow the closing quote directly, so a caller must begin them with a space.
    // The string is not const because CreateProcessW may write to its command line buffer.
    std::wstring command = L"\"" + exe.wstring() + L"\"" + arguments;
    std::vector<wchar_t> environment = environment_block(env);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // The window's default position is the screen's corner, so that a window scaled for
    // a high dpi fits on the test display (Wine keeps windows inside the screen).
    startup.dwFlags = STARTF_USEPOSITION;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(exe.wstring().c_str(), command.data(), nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr, &startup, &info))
        return std::nullopt;
    // Only the process handle is passed on, and the caller must close it.
    CloseHandle(info.hThread);
    return info;
}

}  // namespace

// The condition is tested before the clock, so it is checked at least once even with a timeout of
// 0.
bool wait_until(const std::function<bool()>& done, int timeout_ms) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeout_ms);
    for (;;) {
        if (done())
            return true;
        if (GetTickCount64() > end)
            return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(20);
    }
}

// If the start fails or no window appears in time, window() stays null, which tests must check
// before going on.
SettingsProcess::SettingsProcess(const std::filesystem::path& exe, const EnvironmentChanges& env) {
    auto info = start(exe, L"", env);
    if (!info)
        return;
    process_ = info->hProcess;
    process_id_ = info->dwProcessId;
    wait_until([&] { return (window_ = find_settings_window(process_id_)) != nullptr; });
}

// A program that is still running is asked to close first and is killed only if it has not ended
// within the default timeout.
SettingsProcess::~SettingsProcess() {
    if (process_ == nullptr)
        return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT && !close())
        TerminateProcess(process_, 1);
    CloseHandle(process_);
}

HWND SettingsProcess::control(std::uint16_t id) const {
    return window_ != nullptr ? GetDlgItem(window_, id) : nullptr;
}

// The message is posted, so a program that is stuck cannot block the caller; the wait has its own
// timeout. Without a window this only waits.
std::optional<DWORD> SettingsProcess::close() {
    if (window_ != nullptr)
        PostMessageW(window_, WM_CLOSE, 0, 0);
    return wait_for_exit();
}

std::optional<DWORD> SettingsProcess::wait_for_exit(int timeout_ms) {
    if (process_ == nullptr ||
        WaitForSingleObject(process_, static_cast<DWORD>(timeout_ms)) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return code;
}

// A program that runs past the timeout is killed, so none is left behind, and the result is empty
// as it is for a failed start.
std::optional<DWORD> run_program(const std::filesystem::path& exe, const std::wstring& arguments,
                                 int timeout_ms) {
    auto info = start(exe, arguments, {});
    if (!info)
        return std::nullopt;
    std::optional<DWORD> code;
    if (WaitForSingleObject(info->hProcess, static_cast<DWORD>(timeout_ms)) == WAIT_OBJECT_0) {
        DWORD value = 0;
        GetExitCodeProcess(info->hProcess, &value);
        code = value;
    } else {
        TerminateProcess(info->hProcess, 1);
    }
    CloseHandle(info->hProcess);
    return code;
}

HWND find_settings_window(DWORD pid) {
    FoundWindow found{pid, nullptr};
    EnumWindows(find_window_of, reinterpret_cast<LPARAM>(&found));
    return found.window;
}

int count_settings_windows() {
    int count = 0;
    EnumWindows(count_window, reinterpret_cast<LPARAM>(&count));
    return count;
}

// WM_GETTEXT takes a buffer size that includes the ending null but returns a count without it:
// "abc" needs 4 characters and gives 3, and the resize drops the rest.
std::wstring text_of(HWND window) {
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                     reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::string utf8_text_of(HWND window) {
    return win::to_utf8(text_of(window));
}

// A RECT is laid out as two POINTs, so both corners are converted in one call.
RECT rect_in_parent(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool is_visible(HWND window) {
    return IsWindowVisible(window) != FALSE;
}

bool is_enabled(HWND window) {
    return IsWindowEnabled(window) != FALSE;
}

bool is_checked(HWND button) {
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
}

// LB_SETCURSEL does not notify the parent, so the selection change is sent by hand; without it the
// list would move but the page would not change.
void select_page(HWND settings_window, int page) {
    HWND list = GetDlgItem(settings_window, 100);
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(page), 0);
    SendMessageW(settings_window, WM_COMMAND, MAKEWPARAM(100, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

int selected_page(HWND settings_window) {
    return static_cast<int>(SendMessageW(GetDlgItem(settings_window, 100), LB_GETCURSEL, 0, 0));
}

// Gives -1 when no page is shown. The position in the array is the page number, so a visible
// control 700 gives 3.
int shown_page(HWND settings_window) {
    constexpr std::array<int, 5> first_controls = {200, 300, 400, 700, 510};
    int shown = -1;
    for (std::size_t page = 0; page < first_controls.size(); ++page)
        if (IsWindowVisible(GetDlgItem(settings_window, first_controls[page]))) {
            if (shown != -1)
                return -2;  // two pages at once
            shown = static_cast<int>(page);
        }
    return shown;
}

// GetFocus sees only the calling thread's windows, so the focus in another process is read through
// its thread's GUI information.
HWND focus_of(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

namespace {
constexpr const wchar_t* kDesktopKey = L"Control Panel\\Desktop";
}

// Remembers the old value before writing; if there was none, the destructor deletes the value
// instead of leaving the test's dpi behind.
ScreenDpi::ScreenDpi(DWORD dpi) {
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels", RRF_RT_REG_DWORD, nullptr,
                     &value, &size) == ERROR_SUCCESS)
        previous_ = value;
    RegSetKeyValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels", REG_DWORD, &dpi, sizeof(dpi));
}

ScreenDpi::~ScreenDpi() {
    if (previous_)
        RegSetKeyValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels", REG_DWORD, &*previous_,
                        sizeof(DWORD));
    else
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels");
}

std::filesystem::path data_folder() {
    return store::data_folder().value();
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
    return read_whole_file(path);
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The read-only attribute is cleared first because it would stop the deletion. remove_all also
// clears a folder standing at that path, and a missing file is no error.
void reset_settings_and_files() {
    RegDeleteTreeW(HKEY_CURRENT_USER, store::kSubKey);
    for (const wchar_t* name : {store::kMyWordsFile, store::kLearnedFile}) {
        const std::filesystem::path path = data_folder() / name;
        SetFileAttributesW(path.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

}  // namespace vantoli::app::testing
