// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/command_line.h"

#include "modes/background_check.h"

#include "notify/notice_window.h"
#include "update/installer.h"
#include "update/update_check.h"
#include "update/word_feed.h"

#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string>

namespace vantoli::modes {
namespace {

constexpr int kNewerFound = 0;
constexpr int kFetchFailed = 2;
constexpr int kInstallerFailed = 4;
constexpr int kNoNewList = 6;

// Each mode gives its own failure code for anything its steps throw (running
// out of memory while it holds an installer, say), never a success.
template <class Step>
int or_on_exception(int failure, Step&& step) {
    try {
        return step();
    } catch (...) {
        return failure;
    }
}

// The update check; none when it threw.
std::optional<update::CheckOutcome> checked() {
    try {
        return update::check_for_update();
    } catch (...) {
        return std::nullopt;
    }
}

// Shows a newer release in the notice and waits until the notice is closed.
int check_now() {
    std::optional<update::CheckOutcome> outcome = checked();
    if (!outcome)
        return kFetchFailed;
    auto* newer = std::get_if<update::NewerRelease>(&*outcome);
    if (newer == nullptr)
        return update::exit_code_of(*outcome);
    if (notify::show_update_notice(std::move(newer->release), true))
        notify::run_notice_loop();
    return kNewerFound;
}

// Downloads and checks a newer release's installer without starting it.
int download_test() {
    const std::optional<update::CheckOutcome> outcome = checked();
    if (!outcome)
        return kFetchFailed;
    const auto* newer = std::get_if<update::NewerRelease>(&*outcome);
    if (newer == nullptr)
        return update::exit_code_of(*outcome);
    return or_on_exception(kInstallerFailed, [&] {
        return update::download_installer(newer->release).value ? kNewerFound : kInstallerFailed;
    });
}

}  // namespace

std::optional<int> run_unattended_mode(std::wstring_view first_argument) {
    if (first_argument == L"--background-check") {
        run_background_check();
        return 0;
    }
    if (first_argument == L"--check-now")
        return check_now();
    if (first_argument == L"--download-test")
        return download_test();
    if (first_argument == L"--words-test")
        return or_on_exception(kNoNewList,
                               [] { return update::update_word_list() ? 0 : kNoNewList; });
    return std::nullopt;
}

std::optional<int> run_unattended_mode_from_command_line() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr)
        return std::nullopt;
    const std::wstring first = count > 1 ? arguments[1] : L"";
    LocalFree(arguments);
    return run_unattended_mode(first);
}

}  // namespace vantoli::modes
