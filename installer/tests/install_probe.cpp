// SPDX-License-Identifier: GPL-3.0-or-later
// What the installer tests look at inside a Wine prefix, printed as JSON:
//   install_probe state                 the registry entries of an installation
//   install_probe activate              Wine's thread manager activates the service
//   install_probe hold READY STOP       keeps the service active until STOP exists;
//                                       READY then holds how it went on
//   install_probe wizard FOLDER TITLE N [TICK]
//                                       clicks through N wizard pages (screenshots),
//                                       with each page's check boxes and the texts
//                                       that do not fit; on page TICK it clicks
//                                       the first check box after the screenshot
//   install_probe wait TITLE            waits until a window of that title shows
//   install_probe notice                presses Install in the settings program's
//                                       update notice; Later when the install fails
#include "keyboard/identity.h"
#include "press_button.h"
#include "win/com_ptr.h"
#include "win/tsf_declarations.h"

#include <windows.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using vantoli::win::ComPtr;
using vantoli::win::testing::press_button;
using vantoli::win::testing::send_button_press;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

const wchar_t kClsidKey[] = L"Software\\Classes\\CLSID\\{70A2CDBF-C3C8-4296-ADBA-89696B999B4D}";
const wchar_t kTipKey[] = L"Software\\Microsoft\\CTF\\TIP\\{70A2CDBF-C3C8-4296-ADBA-89696B999B4D}";
const wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vantoli";
const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t kSessionKey[] = L"System\\CurrentControlSet\\Control\\Session Manager";

// The first call measures and the second fills the string. Lengths are passed explicitly, so no
// terminator is counted; empty text returns early because the conversion treats a length of zero
// as an error.
std::string utf8(const std::wstring& text) {
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

void print(const Json& value) {
    const std::string text = value.dump();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Every value of a key in the given registry view (KEY_WOW64_64KEY or
// KEY_WOW64_32KEY): strings as text, DWORDs as numbers, multi-strings as
// lists; null when the key is missing.
Json values_of(HKEY root, const std::wstring& name, REGSAM view = KEY_WOW64_64KEY) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, name.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS)
        return nullptr;
    Json out = Json::object();
    for (DWORD i = 0;; ++i) {
        wchar_t value_name[256];
        DWORD name_length = 256;
        DWORD type = 0;
        std::vector<BYTE> data(65536);
        DWORD size = static_cast<DWORD>(data.size());
        if (RegEnumValueW(key, i, value_name, &name_length, nullptr, &type, data.data(), &size) !=
            ERROR_SUCCESS)
            break;
        const std::string label = name_length == 0 ? "" : utf8({value_name, name_length});
        const auto* chars = reinterpret_cast<const wchar_t*>(data.data());
        const std::size_t count = size / sizeof(wchar_t);
        if (type == REG_DWORD) {
            DWORD number = 0;
            std::memcpy(&number, data.data(), sizeof number);
            out[label] = number;
        } else if (type == REG_SZ || type == REG_EXPAND_SZ) {
            std::wstring text(chars, count);
            while (!text.empty() && text.back() == L'\0')
                text.pop_back();
            out[label] = utf8(text);
        } else if (type == REG_MULTI_SZ) {
            Json list = Json::array();
            std::wstring item;
            for (std::size_t c = 0; c < count; ++c) {
                if (chars[c] == L'\0') {
                    list.push_back(utf8(item));
                    item.clear();
                } else {
                    item += chars[c];
                }
            }
            out[label] = list;
        }
    }
    RegCloseKey(key);
    return out;
}

Json subkeys_of(HKEY root, const std::wstring& name, REGSAM view) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, name.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS)
        return nullptr;
    Json out = Json::array();
    for (DWORD i = 0;; ++i) {
        wchar_t sub[256];
        DWORD length = 256;
        if (RegEnumKeyExW(key, i, sub, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        out.push_back(utf8({sub, length}));
    }
    RegCloseKey(key);
    return out;
}

// The class and the framework's entries of the service in one registry view.
void add_service_entries(Json& out, REGSAM view) {
    const std::wstring clsid(kClsidKey);
    const std::wstring tip(kTipKey);
    out["clsid"] = values_of(HKEY_LOCAL_MACHINE, clsid, view);
    out["server"] = values_of(HKEY_LOCAL_MACHINE, clsid + L"\\InprocServer32", view);
    out["tip"] = subkeys_of(HKEY_LOCAL_MACHINE, tip, view);
    out["profile"] = values_of(
        HKEY_LOCAL_MACHINE,
        tip + L"\\LanguageProfile\\0x00000461\\{4C0739DE-FBF8-4915-A899-35280DF7C6FA}", view);
    out["categories"] =
        subkeys_of(HKEY_LOCAL_MACHINE,
                   tip + L"\\Category\\Item\\{70A2CDBF-C3C8-4296-ADBA-89696B999B4D}", view);
}

int state() {
    Json out;
    add_service_entries(out, KEY_WOW64_64KEY);
    // What 32-bit programs see.
    Json x86;
    add_service_entries(x86, KEY_WOW64_32KEY);
    out["x86"] = x86;
    const Json run = values_of(HKEY_LOCAL_MACHINE, kRunKey);
    out["run"] = run.is_object() && run.contains("Vantoli") ? run["Vantoli"] : Json(nullptr);
    out["uninstall"] = values_of(HKEY_LOCAL_MACHINE, kUninstallKey);
    const Json session = values_of(HKEY_LOCAL_MACHINE, kSessionKey);
    out["pending"] = session.is_object() && session.contains("PendingFileRenameOperations")
                         ? session["PendingFileRenameOperations"]
                         : Json::array();
    out["user_settings"] = values_of(HKEY_CURRENT_USER, L"Software\\Vantoli");
    print(out);
    return 0;
}

std::string loaded_service_path() {
    // Only finds a module already loaded in this process and takes no reference, so asking neither
    // loads the service nor keeps it loaded.
    HMODULE module = GetModuleHandleW(L"vanto_tsf.dll");
    if (module == nullptr)
        return {};
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    return utf8(path);
}

// Wine's framework activates the Nepali profile on this thread, as a program
// that the user types in would; the service is then loaded from the
// registered path.
struct Activation {
    // start() fills both pointers and has to succeed before the other methods are called, since
    // they use thread_manager without a check. What start() and describe() find goes into report.
    ComPtr<ITfInputProcessorProfiles> profiles;
    ComPtr<ITfThreadMgr> thread_manager;
    Json report = Json::object();

    bool start() {
        if (FAILED(CoCreateInstance(CLSID_TF_InputProcessorProfiles, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_ITfInputProcessorProfiles, profiles.put_void())) ||
            FAILED(CoCreateInstance(CLSID_TF_ThreadMgr, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_ITfThreadMgr, thread_manager.put_void()))) {
            report["error"] = "the framework's objects cannot be made";
            return false;
        }
        LANGID language = 0;
        profiles->GetCurrentLanguage(&language);
        report["language"] = language;
        using vantoli::keyboard::kClsid;
        using vantoli::keyboard::kLanguage;
        using vantoli::keyboard::kProfileGuid;
        report["enable"] = profiles->EnableLanguageProfile(kClsid, kLanguage, kProfileGuid, TRUE);
        report["select"] = profiles->ActivateLanguageProfile(kClsid, kLanguage, kProfileGuid);
        TfClientId client = 0;
        report["activate"] = thread_manager->Activate(&client);
        describe();
        return true;
    }

    void describe() {
        report["module"] = loaded_service_path();
        CLSID foreground{};
        const auto keystrokes = thread_manager.query<ITfKeystrokeMgr>();
        report["foreground"] = keystrokes && keystrokes->GetForeground(&foreground) == S_OK &&
                               foreground == vantoli::keyboard::kClsid;
        const TF_PRESERVEDKEY chord = {'G', TF_MOD_CONTROL};
        BOOL preserved = FALSE;
        report["switch_key"] = keystrokes &&
                               keystrokes->IsPreservedKey(vantoli::keyboard::kSwitchKeyGuid, &chord,
                                                          &preserved) == S_OK &&
                               preserved;
    }

    // A focus change reaches the service's thread manager sink.
    bool focus_new_document() {
        ComPtr<ITfDocumentMgr> document;
        return thread_manager->CreateDocumentMgr(document.put()) == S_OK &&
               thread_manager->SetFocus(document.get()) == S_OK;
    }
};

int activate() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int status = 1;
    {
        // The block releases the COM pointers before CoUninitialize(), which must not come while
        // they are still held.
        Activation activation;
        if (activation.start()) {
            activation.report["focus"] = activation.focus_new_document();
            activation.report["deactivate"] = activation.thread_manager->Deactivate();
            status = 0;
        }
        print(activation.report);
    }
    CoUninitialize();
    return status;
}

// Written under another name first, so the test never reads half of it.
void write_for_test(const fs::path& path, const std::string& text) {
    const fs::path part = fs::path(path).concat(".part");
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // it is moved.
    std::ofstream(part, std::ios::binary) << text;
    // hold() writes its READY file twice, so an existing target has to be replaced.
    MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

bool wait_for_file(const fs::path& path, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        // A single-threaded apartment receives COM calls from other threads as window messages, so
        // this thread has to dispatch them while it waits; otherwise such calls would hang.
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// A program that keeps the service loaded while another version is installed.
int hold(const fs::path& ready, const fs::path& stop) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int status = 1;
    {
        Activation activation;
        if (activation.start()) {
            // The file's appearance tells the test that start() has run; STOP must then come
            // within 180 seconds, or the status stays 1 and no "after" entry is written.
            write_for_test(ready, activation.report.dump());
            if (wait_for_file(stop, 180)) {
                Json after;
                after["module"] = loaded_service_path();
                after["focus"] = activation.focus_new_document();
                // Asked again after the focus change and before Deactivate(). It also replaces the
                // top-level module, foreground and switch_key values of the report, so the first
                // READY text is the one that holds the earlier state.
                activation.describe();
                after["foreground"] = activation.report["foreground"];
                after["deactivate"] = activation.thread_manager->Deactivate();
                activation.report["after"] = after;
                write_for_test(ready, activation.report.dump());
                status = 0;
            }
        }
        print(activation.report);
    }
    CoUninitialize();
    return status;
}

// The visible top-level window whose title starts with `title` (the wizard
// adds the page's own caption after it).
HWND window_titled(const std::wstring& title) {
    struct Search {
        const std::wstring& title;
        HWND found = nullptr;
    } search{title};
    // The lambda captures nothing, as a Windows callback must be a plain function; the title and
    // the result travel through the LPARAM. FALSE ends the enumeration at the first match, and
    // found stays null without one.
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(context);
            wchar_t text[256] = {};
            GetWindowTextW(window, text, 256);
            if (IsWindowVisible(window) && std::wstring_view(text).starts_with(s.title)) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The window classes' names, as GetClassNameW gives them.
std::wstring class_of(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

bool is_check_box(HWND window) {
    const LONG_PTR type = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
    return class_of(window) == L"Button" && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX);
}

// A static text needs more room than its control has when the text drawn
// the way the control draws it (the wizard's font, the control's width,
// broken at words) is taller or wider than the control. The text with both
// sizes, or null. The control's own font handle belongs to the wizard's
// process, so the probe makes the same font: the dialogs' 8-point "MS Shell
// Dlg" at the screen's scale.
Json cut_text(HWND control) {
    wchar_t text[2048] = {};
    const int length = GetWindowTextW(control, text, 2048);
    RECT room{};
    GetClientRect(control, &room);
    if (length == 0 || room.right == 0)
        return nullptr;
    HDC dc = GetDC(control);
    HFONT font = CreateFontW(-MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0,
                             0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Shell Dlg");
    const HGDIOBJ old = SelectObject(dc, font);
    RECT needed = {0, 0, room.right, 0};
    DrawTextW(dc, text, length, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(control, dc);
    if (needed.bottom <= room.bottom && needed.right <= room.right)
        return nullptr;
    return {{"text", utf8({text, static_cast<std::size_t>(length)})},
            {"needs", {needed.right, needed.bottom}},
            {"has", {room.right, room.bottom}}};
}

// The visible check boxes of the wizard's page, and its texts that are cut.
Json describe_page(HWND window) {
    Json boxes = Json::array();
    Json cut = Json::array();
    struct Found {
        Json& boxes;
        Json& cut;
    } found{boxes, cut};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM context) -> BOOL {
            auto& f = *reinterpret_cast<Found*>(context);
            if (!IsWindowVisible(child))
                return TRUE;
            wchar_t text[512] = {};
            GetWindowTextW(child, text, 512);
            if (is_check_box(child)) {
                f.boxes.push_back(
                    {{"text", utf8(text)},
                     {"checked", SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED}});
            } else if (class_of(child) == L"Static") {
                if (Json text_cut = cut_text(child); !text_cut.is_null())
                    f.cut.push_back(text_cut);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return {{"check_boxes", boxes}, {"cut", cut}};
}

HWND first_check_box(HWND window) {
    HWND found = nullptr;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM context) -> BOOL {
            if (IsWindowVisible(child) && is_check_box(child)) {
                *reinterpret_cast<HWND*>(context) = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Clicks through the installer's wizard: for each page, waits until its Next
// button can be pressed, tells the test where the window is (FOLDER/page-N.ready)
// and waits for its screenshot (FOLDER/page-N.go) before pressing it.
int wizard(const fs::path& folder, const std::wstring& title, int pages, int tick) {
    HWND window = nullptr;
    Json report = Json::array();
    for (int page = 0; page < pages; ++page) {
        HWND next = nullptr;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until) {
            window = window_titled(title);
            next = window ? GetDlgItem(window, IDOK) : nullptr;
            if (next && IsWindowEnabled(next) && IsWindowVisible(next))
                break;
            next = nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (next == nullptr) {
            report.push_back({{"page", page}, {"error", "no Next button"}});
            print(report);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        RECT rect{};
        GetWindowRect(window, &rect);
        wchar_t label[128] = {};
        GetWindowTextW(next, label, 128);
        const std::string name = "page-" + std::to_string(page);
        Json entry = describe_page(window);
        entry["page"] = page;
        entry["button"] = utf8(label);
        report.push_back(entry);
        write_for_test(folder / (name + ".ready"),
                       Json({rect.left, rect.top, rect.right, rect.bottom}).dump());
        if (!wait_for_file(folder / (name + ".go"), 60))
            return 1;
        if (page == tick) {
            if (HWND box = first_check_box(window))
                SendMessageW(box, BM_CLICK, 0, 0);
        }
        // Sent, not posted: the page has changed when the call returns, so the
        // wait above cannot see the old page's button.
        send_button_press(next);
    }
    print(report);
    return 0;
}

// Direct children in z-order, one entry each even when the text is empty, so an index means the
// same control in two calls as long as the order is unchanged.
std::vector<std::string> texts_of(HWND window) {
    std::vector<std::string> texts;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t text[512] = {};
        GetWindowTextW(child, text, 512);
        texts.push_back(utf8(text));
    }
    return texts;
}

// The update notice of a running settings program: Install, then either the
// notice closes (the installer started) or its third line tells why not.
int notice() {
    HWND window = nullptr;
    // 1200 passes of 100 milliseconds are about two minutes. A window that exists but is hidden
    // counts as not there and is looked for again.
    for (int i = 0; i < 1200 && window == nullptr; ++i) {
        window = FindWindowW(L"VantoliUpdate", nullptr);
        if (window == nullptr || !IsWindowVisible(window))
            window = nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    Json report;
    if (window == nullptr) {
        report["error"] = "no update notice";
        print(report);
        return 1;
    }
    const std::vector<std::string> before = texts_of(window);
    report["before"] = before;
    press_button(GetDlgItem(window, 10));
    bool closed = false;
    for (int i = 0; i < 1200; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!IsWindow(window)) {
            closed = true;
            break;
        }
        const std::vector<std::string> now = texts_of(window);
        // The size is tested before now[2] is read. A changed text alone is not enough: while the
        // button is disabled the install may still be running, so a failure is taken as final only
        // when it can be pressed again.
        if (now.size() > 3 && now[2] != before[2] && IsWindowEnabled(GetDlgItem(window, 10))) {
            report["after"] = now;
            press_button(GetDlgItem(window, 12));
            break;
        }
    }
    // False with an "after" entry means a reported failure; false without one means that nothing
    // was decided in about two minutes. The status is 0 in each case.
    report["closed"] = closed;
    print(report);
    return 0;
}

int wait_for_window(const std::wstring& title) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (window_titled(title) == nullptr) {
        if (std::chrono::steady_clock::now() > until)
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"state")
        return state();
    if (command == L"activate")
        return activate();
    if (command == L"hold" && argc == 4)
        return hold(argv[2], argv[3]);
    if (command == L"notice")
        return notice();
    if (command == L"wizard" && (argc == 5 || argc == 6))
        return wizard(argv[2], argv[3], std::stoi(utf8(argv[4])),
                      argc == 6 ? std::stoi(utf8(argv[5])) : -1);
    if (command == L"wait" && argc == 3)
        return wait_for_window(argv[2]);
    std::fputs(
        "usage: install_probe state|activate|hold READY STOP|wizard FOLDER TITLE N "
        "[TICK]|wait TITLE\n",
        stderr);
    return 2;
}
