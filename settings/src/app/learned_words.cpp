// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/learned_words.h"

#include "app/control_ids.h"
#include "store/settings_store.h"
#include "suggest/word_counts.h"
#include "text/utf8.h"
#include "win/own_file.h"
#include "win/utf16.h"

#include <optional>
#include <string>

namespace vantoli::app {
namespace {

// Counts the learned spellings in the data folder's file and deletes that file when the user
// agrees. Both actions end by showing what is on disk, so no count is kept in memory.
std::optional<std::filesystem::path> learned_path() {
    if (auto folder = store::data_folder())
        return *folder / store::kLearnedFile;
    return std::nullopt;
}

void delete_even_if_read_only(const std::filesystem::path& path) {
    const std::wstring name = path.wstring();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    // DeleteFileW refuses a read-only file, so the mark is removed first. INVALID_FILE_ATTRIBUTES
    // has all bits set and would otherwise look read-only.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        SetFileAttributesW(name.c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    DeleteFileW(name.c_str());
}

}  // namespace

void refresh_learned_count(const SettingsWindowState& state) {
    std::size_t count = 0;
    // Without a data folder, a readable file or valid UTF-8 the count stays 0, which also disables
    // the button.
    if (auto path = learned_path())
        if (auto text = win::read_own_file(*path); text && is_valid_utf8(*text))
            count = count_learned_keys(*text);
    set_control_text(state, id::kLearnedCount, learned_count_text(count));
    set_enabled(state, id::kForgetLearned, count > 0);
}

void forget_learned_words(const SettingsWindowState& state) {
    HWND window = state.window;
    const std::wstring question =
        win::to_utf16(std::string(kForgetQuestion) + "\n\n" + std::string(kForgetDetail));
    const int answer =
        MessageBoxW(window, question.c_str(), L"Vantoli Settings", MB_ICONQUESTION | MB_YESNO);
    // The window can be closed while the question is up; then its state is gone.
    if (!IsWindow(window))
        return;
    if (answer == IDYES)
        if (auto path = learned_path())
            delete_even_if_read_only(*path);
    // Runs after No as well, and after a failed deletion it shows the words that are still there.
    refresh_learned_count(state);
}

}  // namespace vantoli::app
