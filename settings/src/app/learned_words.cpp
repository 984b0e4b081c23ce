#include "app/learned_words.h"

#include "app/control_ids.h"
#include "store/settings_store.h"
#include "text/files.h"
#include "text/lines.h"

#include <optional>
#include <set>

namespace vantoli::app {
namespace {

std::optional<std::filesystem::path> learned_path() {
    if (auto folder = store::data_folder())
        return *folder / store::kLearnedFile;
    return std::nullopt;
}

void delete_even_if_read_only(const std::filesystem::path& path) {
    const std::wstring name = path.wstring();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        SetFileAttributesW(name.c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    DeleteFileW(name.c_str());
}

}  // namespace

std::size_t count_learned_keys(std::string_view learned_text) {
    // Counted here as the file stands: a line with a key and nothing after the TAB counts,
    // although the text service skips it when loading.
    std::set<std::string_view> keys;
    for (std::string_view line : split_lines(learned_text)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string_view::npos && tab > 0)
            keys.insert(line.substr(0, tab));
    }
    return keys.size();
}

std::string learned_count_text(std::size_t count) {
    if (count == 0)
        return "Nothing learned yet.";
    if (count == 1)
        return "1 word learned.";
    return std::to_string(count) + " words learned.";
}

void refresh_learned_count(const SettingsWindowState& state) {
    std::size_t count = 0;
    if (auto path = learned_path())
        if (auto text = read_utf8_file(*path))
            count = count_learned_keys(*text);
    set_control_text(state, id::kLearnedCount, learned_count_text(count));
    set_enabled(state, id::kForgetLearned, count > 0);
}

void forget_learned_words(const SettingsWindowState& state) {
    HWND window = state.window;
    const int answer =
        MessageBoxW(window,
                    L"Forget the words you picked from the suggestion list?\n\n"
                    L"Suggestions go back to their usual order. Your picks are only stored on this "
                    L"computer, and this deletes them.",
                    L"Vantoli Settings", MB_ICONQUESTION | MB_YESNO);
    // The window can be closed while the question is up; then its state is gone.
    if (!IsWindow(window))
        return;
    if (answer == IDYES)
        if (auto path = learned_path())
            delete_even_if_read_only(*path);
    refresh_learned_count(state);
}

}  // namespace vantoli::app
