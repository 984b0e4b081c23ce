// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "press_button.h"

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

// Drives a real Vantoli-Settings.exe from outside, as automation would: the process,
// its window found by class, controls reached by id, clicks and page changes by message.
namespace vantoli::app::testing {

inline constexpr int kDefaultTimeoutMs = 20000;

using win::testing::press_button;
using win::testing::send_button_press;

// Waits until `done` holds, checking every 20 ms while pumping this thread's messages.
bool wait_until(const std::function<bool()>& done, int timeout_ms = kDefaultTimeoutMs);

// Environment changes for a started program: a name mapped to none removes the variable.
using EnvironmentChanges = std::map<std::wstring, std::optional<std::wstring>>;

class SettingsProcess {
  public:
    // Starts the program and waits for its visible settings window.
    explicit SettingsProcess(const std::filesystem::path& exe, const EnvironmentChanges& env = {});
    SettingsProcess(const SettingsProcess&) = delete;
    SettingsProcess& operator=(const SettingsProcess&) = delete;
    // Closes the window if it is still open and waits for the process to end.
    ~SettingsProcess();

    HWND window() const { return window_; }
    HWND control(std::uint16_t id) const;
    DWORD process_id() const { return process_id_; }
    // Sends WM_CLOSE and gives the exit code (none when the process did not end).
    std::optional<DWORD> close();
    std::optional<DWORD> wait_for_exit(int timeout_ms = kDefaultTimeoutMs);

  private:
    HANDLE process_ = nullptr;
    DWORD process_id_ = 0;
    HWND window_ = nullptr;
};

// Starts a program with arguments and gives its exit code (none on failure or timeout).
std::optional<DWORD> run_program(const std::filesystem::path& exe, const std::wstring& arguments,
                                 int timeout_ms = 60000);

// The visible settings window of process `pid`, or null.
HWND find_settings_window(DWORD pid);
// Every top-level settings window on the desktop.
int count_settings_windows();

std::wstring text_of(HWND window);
std::string utf8_text_of(HWND window);
// The control's rectangle in its parent's client coordinates.
RECT rect_in_parent(HWND control);
bool is_visible(HWND window);
bool is_enabled(HWND window);
bool is_checked(HWND button);

// Clicks a check box or radio button (BM_CLICK, which also sets its state).
// Push buttons are pressed with press_button (posted) or send_button_press.
void click(HWND button);
// Selects a page in the page list as a user's click would, with its notification.
void select_page(HWND settings_window, int page);
int selected_page(HWND settings_window);
// The page whose controls are shown, judged by the page's first addressed control.
int shown_page(HWND settings_window);

// The window with the keyboard focus in the thread that owns `window`.
HWND focus_of(HWND window);

// Sets the prefix's screen dpi for programs started from now on, and restores it.
class ScreenDpi {
  public:
    explicit ScreenDpi(DWORD dpi);
    ScreenDpi(const ScreenDpi&) = delete;
    ScreenDpi& operator=(const ScreenDpi&) = delete;
    ~ScreenDpi();

  private:
    std::optional<DWORD> previous_;
};

// %APPDATA%\Vantoli of this (and so the started program's) environment.
std::filesystem::path data_folder();
std::optional<std::string> read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& bytes);
// Removes the settings key and the data files the settings program reads or writes.
void reset_settings_and_files();

}  // namespace vantoli::app::testing
