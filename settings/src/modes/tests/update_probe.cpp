// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' stand-in for the settings program: its unattended modes with the
// test build settings, plus the few helpers the test driver needs (registry,
// one fetch, the manual check, and a driver thread for the update notice).
#include "modes/command_line.h"

#include "net/fetch.h"
#include "notify/notice_layout.h"
#include "notify/notice_window.h"
#include "press_button.h"
#include "signed_files/sha256.h"
#include "store/settings_write.h"
#include "update/build_settings.h"
#include "update/installer.h"
#include "update/manual_check.h"
#include "update/notice_text.h"
#include "update/program_version.h"
#include "update/result_slots.h"
#include "update/update_check.h"
#include "win/utf16.h"

#include <windows.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace vantoli;
using Json = nlohmann::ordered_json;
using win::testing::press_button;

// Runs one helper chosen by the first argument and reports on stdout, flushing each line so a
// waiting test driver sees it at once. The drive helpers work on windows through a list of actions
// taken in order: drive runs a mode on the main thread with drive_notice on a second one, while
// drive_window acts on a separate process. The two threads of drive share mode_done, which cuts
// short the driver's waits once the mode has returned. The other helpers each do one registry,
// fetch, check or installer step.
void print_line(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Wine gives every process the prefix's own APPDATA and TEMP; the test sets
// its private folders through these (an empty APPDATA value removes it).
void apply_test_environment() {
    if (const char* appdata = std::getenv("VANTOLI_TEST_APPDATA")) {
        const std::wstring value = win::to_utf16(appdata);
        // A null value deletes the variable, where an empty string would leave it set but empty.
        SetEnvironmentVariableW(L"APPDATA", value.empty() ? nullptr : value.c_str());
    }
    if (const char* temp = std::getenv("VANTOLI_TEST_TEMP")) {
        // Both names are set because Windows looks at TMP before TEMP when it picks the temporary
        // folder.
        SetEnvironmentVariableW(L"TEMP", win::to_utf16(temp).c_str());
        SetEnvironmentVariableW(L"TMP", win::to_utf16(temp).c_str());
    }
}

// Set once the mode under test has returned: the driver then stops waiting.
std::atomic<bool> mode_done{false};

// Polls every 20 ms and gives false at the time limit or once mode_done is set. The condition is
// tested first, so one that already holds gives true even then.
template <typename Done>
bool wait_for(Done done, int seconds = 30) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (mode_done || std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Text past 1023 characters is cut, and a window that is gone gives an empty string because the
// buffer starts zeroed.
std::string window_text(HWND window) {
    wchar_t buffer[1024] = {};
    GetWindowTextW(window, buffer, 1024);
    return win::to_utf8(buffer);
}

Json rect_json(const RECT& r) {
    return Json::array({r.left, r.top, r.right, r.bottom});
}

// Reading text from a window of another thread sends it a message and waits for the answer, so the
// notice's thread must be handling messages while this runs.
Json report(HWND notice) {
    Json j;
    j["event"] = "report";
    j["title"] = window_text(notice);
    RECT outer{};
    GetWindowRect(notice, &outer);
    j["rect"] = rect_json(outer);
    RECT work{};
    // The work area is the primary monitor's, in screen coordinates like "rect", so the two can be
    // compared directly.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    j["work"] = rect_json(work);
    j["dpi"] = GetDpiForWindow(notice);
    j["style"] = static_cast<std::uint32_t>(GetWindowLongPtrW(notice, GWL_STYLE));
    j["exstyle"] = static_cast<std::uint32_t>(GetWindowLongPtrW(notice, GWL_EXSTYLE));
    j["owner"] = GetWindow(notice, GW_OWNER) != nullptr;
    wchar_t class_name[64] = {};
    GetClassNameW(notice, class_name, 64);
    j["class"] = win::to_utf8(class_name);
    Json controls = Json::array();
    for (const notify::ControlPlace& c : notify::kControls) {
        HWND control = GetDlgItem(notice, c.id);
        Json one;
        one["id"] = c.id;
        one["text"] = window_text(control);
        RECT r{};
        GetWindowRect(control, &r);
        // Treats the RECT as two points and turns screen into client coordinates. With the
        // notice's client origin at (100, 200), a control at 110, 220, 190, 250 becomes 10, 20,
        // 90, 50.
        MapWindowPoints(nullptr, notice, reinterpret_cast<POINT*>(&r), 2);
        POINT origin{0, 0};
        ClientToScreen(notice, &origin);
        one["client_rect"] = rect_json(r);
        one["enabled"] = IsWindowEnabled(control) != FALSE;
        one["style"] = static_cast<std::uint32_t>(GetWindowLongPtrW(control, GWL_STYLE));
        LOGFONTW font{};
        // A control with no font set gives a null handle; the LOGFONTW then stays zeroed, and the
        // report shows height 0 and an empty face name.
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font),
                   &font);
        one["font_height"] = font.lfHeight;
        one["font_weight"] = font.lfWeight;
        one["font_face"] = win::to_utf8(font.lfFaceName);
        controls.push_back(one);
    }
    j["controls"] = controls;
    return j;
}

// Runs the driver's actions against the notice while the main thread runs the
// mode with its own message loop.
void drive_notice(std::vector<std::string> actions, const std::filesystem::path& work) {
    HWND notice = nullptr;
    // The condition also stores the handle, so a true result means notice is set. A mode that
    // returns without opening a notice ends this wait early through mode_done.
    if (!wait_for(
            [&] { return (notice = FindWindowW(notify::kNoticeClass, nullptr)) != nullptr; })) {
        print_line(R"({"event":"no notice"})");
        return;
    }
    // "pause" and "click" take the next item as their operand and step over it: in "click 5
    // report" the 5 is an id, not an action. Without an operand they match no branch and are
    // skipped.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const std::string& action = actions[i];
        if (action == "report") {
            print_line(report(notice).dump());
        } else if (action == "pause" && i + 1 < actions.size()) {
            const std::string name = actions[++i];
            // The ready file tells the driver where the notice is on the screen.
            RECT outer{};
            GetWindowRect(notice, &outer);
            const std::string where = rect_json(outer).dump();
            std::FILE* ready = _wfopen((work / (name + ".ready")).c_str(), L"w");
            if (ready != nullptr) {
                std::fwrite(where.data(), 1, where.size(), ready);
                std::fclose(ready);
            }
            // The result is not used: after 60 seconds without the .go file the next action runs
            // anyway.
            wait_for([&] { return std::filesystem::exists(work / (name + ".go")); }, 60);
        } else if (action == "click" && i + 1 < actions.size()) {
            const int id = std::stoi(actions[++i]);
            HWND button = nullptr;
            // The notice may still be making its controls when it is found.
            wait_for(
                [&] {
                    return (button = GetDlgItem(notice, id)) != nullptr && IsWindowVisible(button);
                },
                5);
            press_button(button);
        } else if (action == "wait-busy") {
            // The disabled install button is the sign of a running install. A notice that has
            // closed ends this wait too, since IsWindowEnabled gives FALSE for a missing window.
            wait_for(
                [&] { return IsWindowEnabled(GetDlgItem(notice, notify::kInstallId)) == FALSE; });
        } else if (action == "wait-result") {
            // The install's outcome: the third line shows neither the notice's
            // own text nor the progress text any more.
            const std::string first = update::notice_third_line(update::kProgramVersion);
            const bool shown = wait_for([&] {
                const std::string text = window_text(GetDlgItem(notice, notify::kThirdLineId));
                return text != first && text != update::kInstallProgress;
            });
            print_line(shown ? R"({"event":"result"})" : R"({"event":"no result"})");
        } else if (action == "wait-closed") {
            // The second test matters when closing the notice also ends the mode: mode_done can
            // then stop the wait just before it sees the window gone.
            const bool closed =
                wait_for([&] { return IsWindow(notice) == FALSE; }) || IsWindow(notice) == FALSE;
            print_line(closed ? R"({"event":"closed"})" : R"({"event":"still open"})");
        }
    }
    // Without this last close request a notice left open would keep the mode's message loop
    // running, and drive would not get its exit code.
    if (!wait_for([&] { return IsWindow(notice) == FALSE; }, 60))
        PostMessageW(notice, WM_CLOSE, 0, 0);
}

int drive(const std::vector<std::string>& args) {
    // drive MODE ACTION...: MODE is one of the program's switches.
    const char* work = std::getenv("VANTOLI_TEST_WORK");
    // args[0] is "drive" and args[1] the mode, so the actions start at index 2; main makes sure
    // there are at least two. The thread starts first because the mode may block until its notice
    // is closed.
    std::thread driver(drive_notice, std::vector<std::string>(args.begin() + 2, args.end()),
                       std::filesystem::path(win::to_utf16(work != nullptr ? work : ".")));
    const std::optional<int> code = modes::run_unattended_mode(win::to_utf16(args[1]));
    // Set before the join, or the driver would sit out its full time limits waiting for a window
    // that is no longer coming.
    mode_done = true;
    driver.join();
    // 99 means that the argument named no mode, as it does in main.
    print_line("{\"event\":\"exit\",\"code\":" + std::to_string(code.value_or(99)) + "}");
    return code.value_or(99);
}

// Drives a running settings window (the test build of the program) from this
// separate process: the Updates page's check button, its status and version
// lines, and the notice a found release opens.
int drive_window(const std::vector<std::string>& args) {
    // These must equal the ids that the settings window gives its controls, since GetDlgItem finds
    // them by number.
    constexpr int kCheckNow = 702, kStatus = 703, kVersionLine = 704;
    HWND main_window = nullptr;
    // Nothing sets mode_done in this helper, so a wait whose condition stays false runs to its
    // time limit.
    if (!wait_for(
            [&] { return (main_window = FindWindowW(L"VantoliSettings", nullptr)) != nullptr; })) {
        print_line(R"({"event":"no settings window"})");
        return 1;
    }
    // The window is ready once its pages are filled in.
    wait_for([&] { return !window_text(GetDlgItem(main_window, kVersionLine)).empty(); });
    // Waits that run out are not reported and the exit code stays 0, so a test has to judge by the
    // "report" lines.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& action = args[i];
        if (action == "check-now") {
            press_button(GetDlgItem(main_window, kCheckNow));
        } else if (action == "wait-status") {
            // The check has finished when the button is enabled again after the
            // status line said it was checking.
            wait_for([&] { return window_text(GetDlgItem(main_window, kStatus)) == "Checking…"; },
                     10);
            wait_for([&] { return IsWindowEnabled(GetDlgItem(main_window, kCheckNow)) != FALSE; });
        } else if (action == "report") {
            Json j;
            j["event"] = "window";
            j["check_enabled"] = IsWindowEnabled(GetDlgItem(main_window, kCheckNow)) != FALSE;
            j["status"] = window_text(GetDlgItem(main_window, kStatus));
            j["version_line"] = window_text(GetDlgItem(main_window, kVersionLine));
            HWND notice = FindWindowW(notify::kNoticeClass, nullptr);
            // An empty string stands for no open notice.
            j["notice"] =
                notice != nullptr ? window_text(GetDlgItem(notice, notify::kTitleId)) : "";
            print_line(j.dump());
        } else if (action == "wait-notice") {
            wait_for([] { return FindWindowW(notify::kNoticeClass, nullptr) != nullptr; }, 10);
        } else if (action == "later") {
            HWND notice = FindWindowW(notify::kNoticeClass, nullptr);
            press_button(GetDlgItem(notice, notify::kLaterId));
            wait_for([] { return FindWindowW(notify::kNoticeClass, nullptr) == nullptr; });
        } else if (action == "close") {
            // The settings window can refuse to close; the wait then gives up after 30 seconds.
            PostMessageW(main_window, WM_CLOSE, 0, 0);
            wait_for([] { return FindWindowW(L"VantoliSettings", nullptr) == nullptr; });
        }
    }
    return 0;
}

int manual_check() {
    // A message-only window of the built-in STATIC class gives the worker thread a target to post
    // to, with no class to register and nothing on the screen.
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr || !update::start_manual_check(window))
        return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Caught here instead of being dispatched, because the STATIC window procedure knows
        // nothing of this message.
        if (message.hwnd == window && message.message == update::kCheckDoneMessage)
            break;
        DispatchMessageW(&message);
    }
    Json j;
    // The results are taken only after the message has arrived; an empty slot is printed as an
    // empty string.
    j["text"] = update::take_check_text().value_or("");
    const std::optional<signed_files::Release> release = update::take_found_release();
    j["release"] = release ? release->version : "";
    print_line(j.dump());
    return 0;
}

// Prints "ok" with the body's size and SHA-256, or "failed" with the error. The exit code is 0
// both ways, so the caller must read the line.
int fetch(const std::vector<std::string>& args) {
    const auto body = net::fetch(args.at(1), std::stoull(args.at(2)),
                                 update::fetch_time_allowed(net::kSignedFileTime));
    if (body.value)
        print_line("ok " + std::to_string(body.value->size()) + " " +
                   signed_files::sha256_hex(*body.value));
    else
        print_line("failed " + body.error);
    return 0;
}

// The update check and, for a newer release, the installer download: what
// download_installer gave.
int download() {
    // Kept in a local because newer points into it.
    const update::CheckOutcome outcome = update::check_for_update();
    const auto* newer = std::get_if<update::NewerRelease>(&outcome);
    if (newer == nullptr) {
        print_line("no newer release");
        return 0;
    }
    const auto saved = update::download_installer(newer->release);
    print_line(saved.value ? "saved" : "failed " + saved.error);
    return 0;
}

// Another program of the user trying to swap the checked installer before it
// starts: writing to it, deleting it, moving a file of its own over it. Each
// attempt is reported; then the installer is started.
int swap_installer() {
    const update::CheckOutcome outcome = update::check_for_update();
    const auto* newer = std::get_if<update::NewerRelease>(&outcome);
    if (newer == nullptr)
        return 1;
    auto saved = update::download_installer(newer->release);
    if (!saved.value) {
        print_line("failed " + saved.error);
        return 1;
    }
    const std::filesystem::path path = saved.value->path();
    const auto said = [](bool done) { return std::string(done ? "allowed" : "refused"); };
    // The share mode allows everything, so this open does not itself object to handles that others
    // hold; a refusal comes from their share modes or from access rights.
    const HANDLE writer = CreateFileW(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // The finished line reads, for example, "write refused move refused delete refused started".
    std::string report = "write " + said(writer != INVALID_HANDLE_VALUE);
    if (writer != INVALID_HANDLE_VALUE)
        CloseHandle(writer);
    // The decoy sits in the installer's own folder, so the move is a plain rename on one volume.
    std::filesystem::path decoy = path;
    decoy += L".decoy";
    if (FILE* file = _wfopen(decoy.c_str(), L"wb")) {
        std::fputs("decoy", file);
        std::fclose(file);
    }
    report += " move " +
              said(MoveFileExW(decoy.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE);
    report += " delete " + said(DeleteFileW(path.c_str()) != FALSE);
    // Cleans up after a refused move; after an allowed one the decoy is already gone and the call
    // just fails.
    DeleteFileW(decoy.c_str());
    // Comes last because the saved installer is moved into the call and must not be used
    // afterwards.
    report += update::start_installer(std::move(*saved.value)) ? " started" : " not started";
    print_line(report);
    return 0;
}

// Lets nobody set values in the settings key ("deny"), or everybody again
// ("allow"): the owner keeps the right to change this.
int reg_writes(const std::string& how) {
    HKEY key = nullptr;
    // Asks only for the rights to read and change the access list, which "deny" leaves in place,
    // so a later "allow" can still open the key.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, store::kSubKey, 0, nullptr, 0, READ_CONTROL | WRITE_DAC,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return 1;
    SECURITY_DESCRIPTOR descriptor;
    InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
    alignas(ACL) unsigned char buffer[256];
    auto* acl = reinterpret_cast<ACL*>(buffer);
    InitializeAcl(acl, sizeof(buffer), ACL_REVISION);
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
    // "deny" works by leaving out the rights to set values and create subkeys, not by a deny
    // entry. DELETE stays so that reg-clear can still remove the key. A word other than "deny"
    // gives full access.
    const DWORD rights = how == "deny" ? (KEY_READ | DELETE | WRITE_DAC) : KEY_ALL_ACCESS;
    AddAccessAllowedAce(acl, ACL_REVISION, rights, everyone);
    // The descriptor keeps a pointer to the list, so buffer must live until RegSetKeySecurity has
    // run.
    SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE);
    const LONG status = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor);
    FreeSid(everyone);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? 0 : 1;
}

// Splits the wide command line itself, so characters outside the ANSI code page survive as UTF-8.
// The program's name is dropped, which makes args[0] the mode.
std::vector<std::string> arguments() {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> out;
    for (int i = 1; i < count; ++i)
        out.push_back(win::to_utf8(wide[i]));
    LocalFree(wide);
    return out;
}

}  // namespace

int main() {
    // Comes before any helper, so that code looking up these folders later finds the test's own.
    apply_test_environment();
    const std::vector<std::string> args = arguments();
    const std::string first = args.empty() ? "" : args[0];
    // Gives 1 when there is no key to delete, too.
    if (first == "reg-clear")
        return RegDeleteTreeW(HKEY_CURRENT_USER, store::kSubKey) == ERROR_SUCCESS ? 0 : 1;
    // The counts include the mode's own name. A helper name with the wrong count falls through to
    // the last line, where it is not a known mode and gives 99.
    if (first == "reg-set" && args.size() == 3)
        return store::write_dword(win::to_utf16(args[1]).c_str(),
                                  static_cast<std::uint32_t>(std::stoul(args[2])))
                   ? 0
                   : 1;
    if (first == "reg-get" && args.size() == 2) {
        const auto value = store::read_dword(win::to_utf16(args[1]).c_str());
        // "absent" keeps a missing value apart from a stored 0.
        print_line(value ? std::to_string(*value) : "absent");
        return 0;
    }
    if (first == "fetch" && args.size() == 3)
        return fetch(args);
    if (first == "drive-window")
        return drive_window(args);
    if (first == "reg-writes" && args.size() == 2)
        return reg_writes(args[1]);
    if (first == "download")
        return download();
    if (first == "swap-installer")
        return swap_installer();
    if (first == "manual-check")
        return manual_check();
    if (first == "drive" && args.size() >= 2)
        return drive(args);
    // Everything else is the program's own command line.
    return modes::run_unattended_mode_from_command_line().value_or(99);
}
