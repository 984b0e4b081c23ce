#include "app/my_words.h"

#include "app/control_ids.h"
#include "store/settings_store.h"
#include "suggest/word_sources.h"
#include "text/files.h"
#include "win/utf16.h"

#include <fstream>
#include <optional>
#include <set>
#include <system_error>

namespace vantoli::app {
namespace {

constexpr std::string_view kCouldNotSave = "Could not save. Try again.";

std::optional<std::filesystem::path> my_words_path() {
    if (auto folder = store::data_folder())
        return *folder / store::kMyWordsFile;
    return std::nullopt;
}

bool write_whole_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

std::string editor_text_utf8(HWND editor) {
    const int length = GetWindowTextLengthW(editor);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(editor, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return win::to_utf8(text);
}

}  // namespace

std::wstring editor_text_from_file(std::string_view file_text) {
    std::string with_crlf;
    with_crlf.reserve(file_text.size());
    for (char c : file_text) {
        if (c == '\n')
            with_crlf += '\r';
        with_crlf += c;
    }
    return win::to_utf16(with_crlf);
}

std::string file_text_from_editor(std::string_view editor_utf8) {
    std::string out;
    out.reserve(editor_utf8.size());
    for (std::size_t i = 0; i < editor_utf8.size(); ++i) {
        if (editor_utf8[i] == '\r' && i + 1 < editor_utf8.size() && editor_utf8[i + 1] == '\n')
            continue;
        out += editor_utf8[i];
    }
    return out;
}

std::size_t count_my_words(std::string_view file_text) {
    std::set<std::string> words;
    for (WordRecord& record : load_my_words_records(file_text))
        words.insert(std::move(record.word));
    return words.size();
}

std::string saved_words_text(std::size_t count) {
    return "Saved: " + std::to_string(count) + (count == 1 ? " word." : " words.");
}

void load_my_words(const SettingsWindowState& state) {
    HWND editor = state.control(id::kMyWordsEditor);
    if (editor == nullptr)
        return;
    std::optional<std::string> text;
    if (auto path = my_words_path())
        text = read_utf8_file(*path);
    SetWindowTextW(editor, editor_text_from_file(text.value_or("")).c_str());
    SendMessageW(editor, EM_SETMODIFY, FALSE, 0);
}

void save_my_words(const SettingsWindowState& state, bool forced) {
    HWND editor = state.control(id::kMyWordsEditor);
    if (editor == nullptr)
        return;
    if (!forced && SendMessageW(editor, EM_GETMODIFY, 0, 0) == 0)
        return;
    const std::string text = file_text_from_editor(editor_text_utf8(editor));
    const auto path = my_words_path();
    if (!path) {
        set_control_text(state, id::kSaveResult, kCouldNotSave);
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(path->parent_path(), ignored);
    if (!write_whole_file(*path, text)) {
        // The flag stays set, so leaving the page or closing the window tries again.
        set_control_text(state, id::kSaveResult, kCouldNotSave);
        return;
    }
    SendMessageW(editor, EM_SETMODIFY, FALSE, 0);
    set_control_text(state, id::kSaveResult, saved_words_text(count_my_words(text)));
}

}  // namespace vantoli::app
