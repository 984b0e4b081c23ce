// SPDX-License-Identifier: GPL-3.0-or-later
// Against Wine's own Text Services Framework: self-registration through
// regsvr32, and activation of the service by the framework's thread manager.

#include "service_test.h"

#include "store/settings_write.h"
#include "win/utf16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vantoli::tsf {
namespace {

// Registers vanto_tsf.dll through regsvr32 in a child process, then looks at the result from two
// sides: the registry and the profile list in one test, a live thread manager in the other. Both
// work on state outside the process, namely the registry, the user's settings key, the data folder
// and a log in the temp folder, so the fixture clears the per-user part before and after and
// unregisters at the end. The activation test depends on its order: register, switch the debug log
// on, activate the profile, activate the thread manager, and only then read the log.
constexpr CLSID kClsid = {
    0x70a2cdbf, 0xc3c8, 0x4296, {0xad, 0xba, 0x89, 0x69, 0x6b, 0x99, 0x9b, 0x4d}};
constexpr GUID kProfile = {
    0x4c0739de, 0xfbf8, 0x4915, {0xa8, 0x99, 0x35, 0x28, 0x0d, 0xf7, 0xc6, 0xfa}};
constexpr GUID kSwitchKey = {
    0x3faa0ce6, 0xe69f, 0x4beb, {0x93, 0xbf, 0x9e, 0x76, 0xd2, 0xee, 0x3f, 0x80}};
// The same value is spelled 0x00000461 in the LanguageProfile path that the registration test
// reads.
constexpr LANGID kNepali = 0x0461;
// The bytes of kClsid in registry spelling. A new id has to be changed here, in kTipKey and in the
// item path of categories_of_service as well.
const wchar_t kClsidKey[] = L"Software\\Classes\\CLSID\\{70A2CDBF-C3C8-4296-ADBA-89696B999B4D}";
const wchar_t kTipKey[] = L"Software\\Microsoft\\CTF\\TIP\\{70A2CDBF-C3C8-4296-ADBA-89696B999B4D}";

// The library is expected beside the test executable. The tests also compare this string with the
// registered paths, so it must be the very path that regsvr32 was given.
std::wstring library_path() {
    wchar_t buffer[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return (std::filesystem::path(buffer).parent_path() / L"vanto_tsf.dll").wstring();
}

// Runs the system's regsvr32 on the library; gives its exit code.
DWORD regsvr32(bool unregister) {
    // /s keeps regsvr32 from showing its result in a message box, which would wait for a click
    // until the timeout.
    std::wstring command = L"regsvr32.exe /s ";
    if (unregister)
        command += L"/u ";
    // The quotes keep a folder name with spaces in one argument.
    command += L"\"" + library_path() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into its command line, so it gets the string's own mutable buffer.
    // With no program name given, the first word of the command is looked up on the search path.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return 0xFFFFFFFFu;
    // A child still running after 60 seconds reports STILL_ACTIVE (259) as its exit code, which
    // fails the tests' comparison with 0.
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0xFFFFFFFFu;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

bool key_exists(HKEY root, const wchar_t* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, name, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// A null name reads the key's default value. A missing value, one of another type or one too long
// for the buffer gives the marker text, which then shows up in the failure message.
std::wstring string_value(HKEY root, const std::wstring& key, const wchar_t* name) {
    wchar_t buffer[1024] = {};
    DWORD size = sizeof(buffer);
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
        ERROR_SUCCESS)
        return L"<missing>";
    return buffer;
}

// The categories registered for the service, as the category manager keeps them.
std::vector<std::wstring> categories_of_service() {
    std::vector<std::wstring> found;
    // The service is both the owner of the key and the item filed under it, so its id appears
    // twice in the path. The subkeys found there are named after the categories.
    const std::wstring items =
        std::wstring(kTipKey) + L"\\Category\\Item\\{70A2CDBF-C3C8-4296-ADBA-89696B999B4D}";
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, items.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return found;
    wchar_t name[64];
    for (DWORD i = 0;; ++i) {
        // In and out: the call replaces the buffer size with the name's length without its
        // terminator, so it must be set to 64 again on each round. A GUID name takes 38
        // characters.
        DWORD length = 64;
        if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        found.emplace_back(name, length);
    }
    RegCloseKey(key);
    return found;
}

// 39 is the 38 characters of a GUID in braces plus the terminator. The result is compared exactly
// with registry key names, so letter case counts.
std::wstring guid_text(const GUID& guid) {
    wchar_t text[39] = {};
    StringFromGUID2(guid, text, 39);
    return text;
}

// Asks the framework instead of the registry. COM must already be initialized on this thread,
// which SetUp does.
bool profile_listed() {
    ComPtr<ITfInputProcessorProfiles> profiles;
    if (FAILED(CoCreateInstance(CLSID_TF_InputProcessorProfiles, nullptr, CLSCTX_INPROC_SERVER,
                                IID_ITfInputProcessorProfiles, profiles.put_void())))
        return false;
    ComPtr<IEnumTfLanguageProfiles> list;
    if (FAILED(profiles->EnumLanguageProfiles(kNepali, list.put())) || !list)
        return false;
    TF_LANGUAGEPROFILE profile{};
    ULONG fetched = 0;
    // At the end of the list Next gives S_FALSE, which ends the loop.
    while (list->Next(1, &profile, &fetched) == S_OK && fetched == 1) {
        if (profile.clsid == kClsid && profile.guidProfile == kProfile && profile.langid == kNepali)
            return true;
    }
    return false;
}

// Opens the log afresh on each call, so it includes what was written since the last one. A missing
// log gives an empty string.
std::string read_log() {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    std::ifstream file(std::filesystem::path(temp) / L"Vantoli-debug.log", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void delete_log() {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    DeleteFileW((std::filesystem::path(temp) / L"Vantoli-debug.log").c_str());
}

class WineTsfTest : public testing::Test {
  protected:
    void SetUp() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, store::kSubKey);
        host::remove_data_folder();
        delete_log();
        // The library registers itself as "Apartment", so in this single-threaded apartment its
        // objects are created directly on the test's thread.
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    }
    void TearDown() override {
        // Runs after a failed test too, so no registration is left behind. The exit code is
        // ignored because a test may have unregistered already.
        regsvr32(true);
        CoUninitialize();
        RegDeleteTreeW(HKEY_CURRENT_USER, store::kSubKey);
        host::remove_data_folder();
        delete_log();
    }
};

TEST_F(WineTsfTest, RegistrationWritesTheClassProfileAndCategoriesAndUnregistrationRemovesThem) {
    ASSERT_EQ(regsvr32(false), 0u);
    ASSERT_EQ(regsvr32(false), 0u) << "registering again overwrites and succeeds";

    EXPECT_EQ(string_value(HKEY_LOCAL_MACHINE, kClsidKey, nullptr), L"Vantoli");
    const std::wstring server = std::wstring(kClsidKey) + L"\\InprocServer32";
    EXPECT_EQ(string_value(HKEY_LOCAL_MACHINE, server, nullptr), library_path());
    EXPECT_EQ(string_value(HKEY_LOCAL_MACHINE, server, L"ThreadingModel"), L"Apartment");

    EXPECT_TRUE(profile_listed());
    const std::wstring profile =
        std::wstring(kTipKey) +
        L"\\LanguageProfile\\0x00000461\\{4C0739DE-FBF8-4915-A899-35280DF7C6FA}";
    EXPECT_EQ(string_value(HKEY_LOCAL_MACHINE, profile, L"Description"), L"Vantoli");
    EXPECT_EQ(string_value(HKEY_LOCAL_MACHINE, profile, L"IconFile"), library_path());

    const std::vector<std::wstring> categories = categories_of_service();
    const GUID* expected[] = {&GUID_TFCAT_TIP_KEYBOARD, &GUID_TFCAT_TIPCAP_IMMERSIVESUPPORT,
                              &GUID_TFCAT_TIPCAP_SYSTRAYSUPPORT,
                              &GUID_TFCAT_DISPLAYATTRIBUTEPROVIDER};
    // Four entries, together with the four different ids each being found, leave no room for an
    // unexpected category.
    EXPECT_EQ(categories.size(), 4u);
    for (const GUID* category : expected)
        EXPECT_NE(std::find(categories.begin(), categories.end(), guid_text(*category)),
                  categories.end());

    ASSERT_EQ(regsvr32(true), 0u);
    EXPECT_FALSE(key_exists(HKEY_LOCAL_MACHINE, kClsidKey));
    EXPECT_FALSE(key_exists(HKEY_LOCAL_MACHINE, kTipKey));
    // Nothing may remain in the user's hive under the same path either.
    EXPECT_FALSE(key_exists(HKEY_CURRENT_USER, kTipKey));
    EXPECT_FALSE(profile_listed());
    EXPECT_TRUE(categories_of_service().empty());
}

TEST_F(WineTsfTest, ThreadManagerActivatesTheServiceWithItsSinks) {
    ASSERT_EQ(regsvr32(false), 0u);
    // Set before activation, because the checks below read what the activation logs.
    ASSERT_TRUE(store::write_dword(store::kDebugLog, 1));
    ComPtr<ITfInputProcessorProfiles> profiles;
    ASSERT_EQ(CoCreateInstance(CLSID_TF_InputProcessorProfiles, nullptr, CLSCTX_INPROC_SERVER,
                               IID_ITfInputProcessorProfiles, profiles.put_void()),
              S_OK);
    LANGID language = 0;
    ASSERT_EQ(profiles->GetCurrentLanguage(&language), S_OK);
    ASSERT_EQ(language, kNepali) << "the test runs with LC_ALL=ne_NP.UTF-8";

    // The profile first, then the thread manager's activation.
    ComPtr<ITfThreadMgr> thread_manager;
    ASSERT_EQ(CoCreateInstance(CLSID_TF_ThreadMgr, nullptr, CLSCTX_INPROC_SERVER, IID_ITfThreadMgr,
                               thread_manager.put_void()),
              S_OK);
    ASSERT_EQ(profiles->EnableLanguageProfile(kClsid, kNepali, kProfile, TRUE), S_OK);
    ASSERT_EQ(profiles->ActivateLanguageProfile(kClsid, kNepali, kProfile), S_OK);
    TfClientId client = 0;
    ASSERT_EQ(thread_manager->Activate(&client), S_OK);

    // This check also supports the next one: an empty log would lack "attribute: none" as well.
    EXPECT_NE(read_log().find(": activated, underline attribute: "), std::string::npos);
    EXPECT_EQ(read_log().find("attribute: none"), std::string::npos) << "an atom was registered";

    const auto keystrokes = thread_manager.query<ITfKeystrokeMgr>();
    ASSERT_TRUE(keystrokes);
    CLSID foreground{};
    EXPECT_EQ(keystrokes->GetForeground(&foreground), S_OK);
    EXPECT_EQ(foreground, kClsid) << "the key event sink is advised in the foreground";
    const TF_PRESERVEDKEY chord = {'G', TF_MOD_CONTROL};
    // Starts as the opposite of the expected answer, so a call that leaves it untouched fails the
    // test. The check after deactivation starts from TRUE for the same reason.
    BOOL preserved = FALSE;
    EXPECT_EQ(keystrokes->IsPreservedKey(kSwitchKey, &chord, &preserved), S_OK);
    EXPECT_TRUE(preserved);

    const auto compartments = thread_manager.query<ITfCompartmentMgr>();
    ComPtr<ITfCompartment> open_close;
    ASSERT_EQ(compartments->GetCompartment(GUID_COMPARTMENT_KEYBOARD_OPENCLOSE, open_close.put()),
              S_OK);
    // A VT_I4 value owns no memory, so no VariantClear is needed afterwards.
    VARIANT value;
    VariantInit(&value);
    EXPECT_EQ(open_close->GetValue(&value), S_OK);
    EXPECT_EQ(value.vt, VT_I4);
    EXPECT_EQ(value.lVal, 1);

    // The thread manager event sink hears a focus change: new words are loaded.
    const auto folder = store::data_folder();
    ASSERT_TRUE(folder);
    std::filesystem::create_directories(*folder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // focus moves.
    std::ofstream(*folder / store::kMyWordsFile, std::ios::binary) << "झ्याप्प zzqx\n";
    ComPtr<ITfDocumentMgr> document;
    ASSERT_EQ(thread_manager->CreateDocumentMgr(document.put()), S_OK);
    ASSERT_EQ(thread_manager->SetFocus(document.get()), S_OK);
    const std::string log = read_log();
    const auto loads = [&] {
        std::size_t count = 0;
        // The leading colon and the closing newline make sure that only a whole message is
        // counted.
        for (std::size_t at = log.find(": my words loaded\n"); at != std::string::npos;
             at = log.find(": my words loaded\n", at + 1))
            ++count;
        return count;
    };
    // One load comes from the activation, when the file did not exist yet, and one from the focus
    // change.
    EXPECT_EQ(loads(), 2u) << log;

    ASSERT_EQ(thread_manager->Deactivate(), S_OK);
    preserved = TRUE;
    // Any success code will do, S_FALSE included; the flag carries the answer.
    EXPECT_TRUE(SUCCEEDED(keystrokes->IsPreservedKey(kSwitchKey, &chord, &preserved)));
    EXPECT_FALSE(preserved) << "deactivation gave the key back";
}

}  // namespace
}  // namespace vantoli::tsf
