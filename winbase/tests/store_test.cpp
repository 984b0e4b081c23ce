// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/settings_write.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace vantoli::store {
namespace {

// Works on the real per-user key of the test prefix, emptied around each test.
class StoreTest : public testing::Test {
  protected:
    // The result is ignored because the key may not exist yet. Clearing first also removes values
    // left by a run that never reached TearDown.
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kSubKey); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kSubKey); }

    static void write_text(const wchar_t* name, const wchar_t* text) {
        // The registry wants bytes including the terminating null: L"0" gives (1 + 1) * 2 = 4.
        const auto bytes = static_cast<DWORD>((std::wstring(text).size() + 1) * sizeof(wchar_t));
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kSubKey, name, REG_SZ, text, bytes),
                  ERROR_SUCCESS);
    }
};

TEST_F(StoreTest, EmptyKeyReadsAsDefaults) {
    EXPECT_EQ(load_typing_settings(), TypingSettings{});
    EXPECT_EQ(read_dword(kUpdateCheck), std::nullopt);
    EXPECT_EQ(read_dword(kLastUpdateCheck), std::nullopt);
}

// The read rules themselves are the engine's (core/tests/typing_settings_test);
// here: each registry value reaches its own setting, and reading leaves the
// stored numbers as they are.
TEST_F(StoreTest, EachStoredValueReachesItsSetting) {
    // Mode, suggestions, spacing, count and learning differ here from what default settings save
    // (0, 1, 0, 5, 1), so a value that did not arrive fails the comparison.
    ASSERT_TRUE(write_dword(kMode, 1));
    ASSERT_TRUE(write_dword(kScheme, 1));
    ASSERT_TRUE(write_dword(kSuggestions, 0));
    ASSERT_TRUE(write_dword(kSpaceAsTyped, 1));
    ASSERT_TRUE(write_dword(kSuggestionCount, 7));
    ASSERT_TRUE(write_dword(kLearn, 0));
    const TypingSettings expected{.mode = TypingMode::Traditional,
                                  .scheme = RomanScheme::Classic,
                                  .suggestions = false,
                                  .space_as_typed = true,
                                  .suggestion_count = 7,
                                  .learn = false};
    EXPECT_EQ(load_typing_settings(), expected);

    // The loaded settings are discarded; only the number left in the registry matters here.
    ASSERT_TRUE(write_dword(kMode, 0xFFFFFFFFu));
    load_typing_settings();
    EXPECT_EQ(read_dword(kMode), 0xFFFFFFFFu) << "reading never rewrites the stored value";
}

TEST_F(StoreTest, ValuesOfAnotherTypeReadAsAbsent) {
    // Read as a number, this text would turn learning off, so the true result below shows the
    // default was used.
    write_text(kLearn, L"0");
    EXPECT_EQ(read_dword(kLearn), std::nullopt);
    EXPECT_TRUE(load_typing_settings().learn);
}

TEST_F(StoreTest, SavingWritesAllSixValues) {
    TypingSettings s;
    // Only the scheme is set; the other expected numbers come from the defaults of TypingSettings.
    s.scheme = RomanScheme::Classic;
    save_typing_settings(s);
    EXPECT_EQ(read_dword(kMode), 0u);
    EXPECT_EQ(read_dword(kScheme), 1u);
    EXPECT_EQ(read_dword(kSuggestions), 1u);
    EXPECT_EQ(read_dword(kSpaceAsTyped), 0u);
    EXPECT_EQ(read_dword(kSuggestionCount), 5u);
    EXPECT_EQ(read_dword(kLearn), 1u);
    EXPECT_EQ(load_typing_settings(), s);
}

TEST(DataFolder, FollowsAppData) {
    wchar_t saved[MAX_PATH] = {};
    // Zero means there was no value to save, so the variable is then left unset at the end.
    const DWORD had = GetEnvironmentVariableW(L"APPDATA", saved, MAX_PATH);
    // Devanagari letters check that the folder name survives without passing through a narrow code
    // page.
    ASSERT_TRUE(SetEnvironmentVariableW(L"APPDATA", L"C:\\Users\\\u0930\u093E\u092E\\AppData"));
    EXPECT_EQ(data_folder(),
              std::filesystem::path(L"C:\\Users\\\u0930\u093E\u092E\\AppData\\Vantoli"));
    // A null value removes the variable from this process.
    ASSERT_TRUE(SetEnvironmentVariableW(L"APPDATA", nullptr));
    EXPECT_EQ(data_folder(), std::nullopt);
    if (had != 0)
        SetEnvironmentVariableW(L"APPDATA", saved);
}

TEST(Clock, SecondsSince1970ClampedToThirtyTwoBits) {
    // File times count 100-nanosecond ticks from 1601; this is the tick count at the start of
    // 1970.
    constexpr std::uint64_t k1970 = 116444736000000000ull;
    EXPECT_EQ(unix_seconds_from_file_time(0), 0u);
    // One tick before 1970 must give 0, not wrap round in unsigned subtraction.
    EXPECT_EQ(unix_seconds_from_file_time(k1970 - 1), 0u);
    // 15,000,000 ticks are 1.5 seconds, and the fraction is dropped.
    EXPECT_EQ(unix_seconds_from_file_time(k1970 + 15'000'000), 1u);
    // 4294967296 seconds is one more than 32 bits hold, so the result stays at the maximum instead
    // of wrapping to 0.
    EXPECT_EQ(unix_seconds_from_file_time(k1970 + 4294967296ull * 10'000'000), 0xFFFFFFFFu);
    EXPECT_GT(now_unix_seconds(), 1'700'000'000u);
}

}  // namespace
}  // namespace vantoli::store
