// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/my_words.h"

#include "app/control_ids.h"
#include "app/control_table.h"
#include "app/pages.h"
#include "session/my_words_file.h"
#include "store/settings_store.h"
#include "suggest/my_words_lines.h"
#include "text/lines.h"
#include "update/file_write.h"
#include "win/own_file.h"
#include "win/utf16.h"

#include <optional>
#include <system_error>

namespace vantoli::app {
namespace {

// Moves the user's words between the editor and their file in the data folder, with LF line ends
// in the file and CR LF in the editor. The edit control's modify flag records unsaved text:
// loading and a successful save clear it, and a failed save leaves it set. Closing the window
// relies on that flag and on close_refused in the state.
std::optional<std::filesystem::path> my_words_path() {
    if (auto folder = store::data_folder())
        return *folder / store::kMyWordsFile;
    return std::nullopt;
}

// my-words.txt in the data folder, for the rule that brings it into the editor.
class FolderMyWords final : public MyWordsFileAccess {
  public:
    explicit FolderMyWords(std::filesystem::path path) : path_(std::move(path)) {}

    bool exists() override {
        const DWORD attributes = GetFileAttributesW(path_.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && !win::not_own_file(attributes);
    }
    std::optional<std::string> read() override { return win::read_own_file(path_); }
    bool keep_copy() override {
        std::filesystem::path copy = path_;
        copy += L".bak";
        // FALSE lets the copy replace an earlier .bak file.
        return CopyFileW(path_.c_str(), copy.c_str(), FALSE) != FALSE;
    }

  private:
    std::filesystem::path path_;
};

std::string editor_text_utf8(HWND editor) {
    const int length = GetWindowTextLengthW(editor);
    // One more unit than the length, for the terminating null that GetWindowTextW writes.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(editor, text.data(), length + 1);
    // The copied count leaves out the null, so this cuts it off; a count of 0 gives an empty text.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return win::to_utf8(text);
}

}  // namespace

std::wstring editor_text_from_file(std::string_view file_text) {
    return win::to_utf16(lf_to_crlf(file_text));
}

void load_my_words(const SettingsWindowState& state) {
    HWND editor = state.control(id::kMyWordsEditor);
    if (editor == nullptr)
        return;
    MyWordsShown shown;
    // Without a data folder the editor gets the default MyWordsShown.
    if (const auto path = my_words_path()) {
        FolderMyWords file(*path);
        shown = load_my_words_file(file);
    }
    SetWindowTextW(editor, editor_text_from_file(shown.text).c_str());
    SendMessageW(editor, EM_SETMODIFY, FALSE, 0);
    if (!shown.problem.empty())
        set_control_text(state, id::kSaveResult, shown.problem);
}

bool save_my_words(const SettingsWindowState& state, bool forced) {
    HWND editor = state.control(id::kMyWordsEditor);
    if (editor == nullptr)
        return true;
    // Unchanged text counts as saved, so leaving the page does not rewrite the file.
    if (!forced && SendMessageW(editor, EM_GETMODIFY, 0, 0) == 0)
        return true;
    const std::string text = crlf_to_lf(editor_text_utf8(editor));
    const auto path = my_words_path();
    if (!path) {
        set_control_text(state, id::kSaveResult, kCouldNotSave);
        return false;
    }
    std::error_code ignored;
    // An error here needs no handling of its own: if the folder is missing, the write below fails
    // and reports it.
    std::filesystem::create_directories(path->parent_path(), ignored);
    if (!update::replace_whole_file(*path, text).empty()) {
        // The flag stays set, so leaving the page or closing the window tries again.
        set_control_text(state, id::kSaveResult, kCouldNotSave);
        return false;
    }
    SendMessageW(editor, EM_SETMODIFY, FALSE, 0);
    set_control_text(state, id::kSaveResult, lf_to_crlf(my_words_saved_text(text)));
    return true;
}

bool close_after_saving_my_words(SettingsWindowState& state) {
    // The save is tried on each close, the second included; close_refused matters only when it
    // fails. Clearing the flag lets a later failure hold the window open again.
    if (save_my_words(state, false) || state.close_refused) {
        state.close_refused = false;
        return true;
    }
    // The user sees why the window stayed; a second close leaves anyway.
    state.close_refused = true;
    SendMessageW(state.control(id::kPageList), LB_SETCURSEL, kMyWordsPage, 0);
    show_page(state, kMyWordsPage);
    // Comes last so that it replaces the message save_my_words has just set.
    set_control_text(state, id::kSaveResult, kCloseNotSaved);
    return false;
}

}  // namespace vantoli::app
