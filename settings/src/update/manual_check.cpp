// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/manual_check.h"

#include "update/build_settings.h"
#include "update/installer.h"
#include "update/result_slots.h"
#include "update/update_check.h"
#include "update/word_feed.h"

#include <new>
#include <system_error>
#include <thread>

namespace vantoli::update {
namespace {

// Threads are never joined: they end after posting, or with the process.
template <typename Work>
bool start_detached(Work work) {
    try {
        std::thread(std::move(work)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

bool start_manual_check(HWND main_window) {
    return start_detached([main_window] {
        CheckOutcome outcome = check_for_update();
        update_word_list();
        std::string text = status_text(outcome, site_host());
        if (auto* newer = std::get_if<NewerRelease>(&outcome))
            put_found_release(std::move(newer->release));
        put_check_text(std::move(text));
        PostMessageW(main_window, kCheckDoneMessage, 0, 0);
    });
}

bool start_install(const signed_files::Release& release, HWND notice) {
    return start_detached([release, notice] {
        try {
            put_install_result(download_installer(release));
        } catch (const std::bad_alloc&) {
            // An installer of up to 200 MB is held in memory while it is checked.
            put_install_result(Result<CheckedInstaller>::failed("not enough memory"));
        }
        PostMessageW(notice, kInstallDoneMessage, 0, 0);
    });
}

}  // namespace vantoli::update
