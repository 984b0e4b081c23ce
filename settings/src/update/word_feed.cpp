// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/word_feed.h"

#include "update/build_settings.h"
#include "update/check_outcome.h"
#include "update/file_write.h"

#include "net/fetch.h"
#include "signed_files/envelope.h"
#include "signed_files/limits.h"
#include "signed_files/word_list.h"
#include "store/settings_write.h"

#include <windows.h>

namespace vantoli::update {

// Takes a word list from download to installed file in one pass and returns false at the first
// step that fails. Nothing on disk is touched until the signature, the record and the install
// rules have all passed. The new list goes to a part file, is moved over the old one, and only
// then is its version stored.
bool update_word_list() {
    const std::optional<signed_files::PublicKey> key = load_release_key();
    if (!key)
        return false;
    const Result<std::string> body =
        net::fetch(word_list_address(site_host()), signed_files::kWordListLimit,
                   fetch_time_allowed(net::kSignedFileTime));
    if (!body.value)
        return false;
    const Result<std::string> payload = signed_files::open_envelope(*body.value, *key);
    if (!payload.value)
        return false;
    const std::optional<signed_files::WordList> list = signed_files::read_word_list(*payload.value);
    if (!list ||
        !signed_files::word_list_installable(*list, store::read_dword(store::kWordsVersion)))
        return false;

    const std::optional<std::filesystem::path> folder = store::data_folder();
    if (!folder)
        return false;
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    // An existing folder is no error here; only the error code tells a real failure.
    if (error)
        return false;
    // Both files share one folder, so the move stays on one volume, as it must without
    // MOVEFILE_COPY_ALLOWED.
    const std::filesystem::path part = *folder / store::kStarterWordsPartFile;
    const std::filesystem::path target = *folder / store::kStarterWordsFile;
    if (!write_new_file(part, list->starter_words).empty())
        return false;
    // A replacing move: a reader sees the whole old list or the whole new one.
    if (!MoveFileExW(part.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return false;
    // If this write fails, the new list is in place under the old number, so a later call can
    // install it again.
    return store::write_dword(store::kWordsVersion, list->version);
}

}  // namespace vantoli::update
