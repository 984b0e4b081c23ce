// SPDX-License-Identifier: GPL-3.0-or-later
#include "service_test.h"

#include "store/settings_write.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace vantoli::tsf::host {

// Both file system calls report into an error_code, so a folder that does not exist gives an empty
// loop and no exception.
void remove_data_folder() {
    const auto folder = store::data_folder();
    if (!folder)
        return;
    // Read-only files too: a folder left by any earlier test is emptied whole.
    std::error_code ignored;
    // Windows refuses to delete a read-only file, so the attribute is cleared before remove_all.
    for (const auto& entry : std::filesystem::directory_iterator(*folder, ignored))
        SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    std::filesystem::remove_all(*folder, ignored);
}

// Runs before and after each test, so leftovers of a run that was cut short do not reach the next
// one. A missing key is no error here.
void ServiceTest::clear_settings() {
    RegDeleteTreeW(HKEY_CURRENT_USER, store::kSubKey);
    remove_data_folder();
    delete_debug_log();
}

void ServiceTest::SetUp() {
    clear_settings();
    // Has to follow clear_settings(), which would delete the value again.
    write_setting(store::kDebugLog, 1);
}

void ServiceTest::TearDown() {
    // The service is let go first, while its settings, data and log still exist.
    host.release_all();
    clear_settings();
}

void ServiceTest::write_setting(const wchar_t* name, std::uint32_t value) {
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes on.
    ASSERT_TRUE(store::write_dword(name, value));
}

void ServiceTest::write_text_setting(const wchar_t* name, const wchar_t* text) {
    // The size of a REG_SZ value is in bytes and counts the closing null: "ab" gives (2 + 1) * 2 =
    // 6.
    const auto bytes = static_cast<DWORD>((std::wstring(text).size() + 1) * sizeof(wchar_t));
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, store::kSubKey, name, REG_SZ, text, bytes),
              ERROR_SUCCESS);
}

std::filesystem::path ServiceTest::data_folder() {
    const auto folder = store::data_folder();
    // EXPECT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(folder.has_value()) << "APPDATA is set in the test prefix";
    return folder.value_or(std::filesystem::path());
}

void ServiceTest::write_data_file(const wchar_t* name, std::string_view bytes) {
    std::filesystem::create_directories(data_folder());
    std::ofstream file(data_folder() / name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::string> ServiceTest::read_data_file(const wchar_t* name) {
    std::ifstream file(data_folder() / name, std::ios::binary);
    // A file that cannot be opened gives nullopt, an empty one an empty string.
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace vantoli::tsf::host
