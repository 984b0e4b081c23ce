// SPDX-License-Identifier: GPL-3.0-or-later
// Self-registration in this process, with the framework's profile and
// category managers played by recording stand-ins, so that each call and its
// arguments, the fallback for E_NOTIMPL and the rollback can be checked.

#include "host/category_mgr_base.h"
#include "host/host_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <string>
#include <vector>

namespace vantoli::tsf::host {
namespace {

// The tests load vanto_tsf.dll and call its DllRegisterServer and DllUnregisterServer exports. The
// fixture first registers class factories for the framework's two manager classes in this process,
// so the library's requests for them reach Profiles and Categories. These note their calls in
// g_record and answer with the results a test has put there, so a test sets the answers, calls the
// export and then compares the record. The registry is the real one: the class key is written
// under HKEY_LOCAL_MACHINE, which needs the rights to do so, and is deleted after each test.
constexpr CLSID kClsid = {
    0x70a2cdbf, 0xc3c8, 0x4296, {0xad, 0xba, 0x89, 0x69, 0x6b, 0x99, 0x9b, 0x4d}};
constexpr GUID kProfile = {
    0x4c0739de, 0xfbf8, 0x4915, {0xa8, 0x99, 0x35, 0x28, 0x0d, 0xf7, 0xc6, 0xfa}};
// The same identifier as kClsid in text form; the two have to change together.
const wchar_t kClsidKey[] = L"Software\\Classes\\CLSID\\{70A2CDBF-C3C8-4296-ADBA-89696B999B4D}";

// What the stand-ins were asked, in order.
struct Record {
    std::vector<std::string> calls;
    // Its size is also the index of the next RegisterCategory call, so a new Record starts that
    // count again at 0.
    std::vector<GUID> categories;
    std::wstring description;
    std::wstring icon_file;
    // Set by RegisterProfile and again by SubstituteKeyboardLayout; the later call wins.
    HKL substitute = nullptr;
    // Set by RegisterProfile or, on the older path, by EnableLanguageProfileByDefault.
    BOOL enabled = FALSE;
    // Answers of the profile manager's calls and the category manager.
    HRESULT register_profile = S_OK;
    HRESULT unregister_profile = S_OK;
    // Counted from 0, so 2 makes the third call fail; -1 matches no call.
    int failing_category = -1;  // index of the RegisterCategory call that fails
};
Record g_record;

// One object answers for both the newer and the older profile interface, so their calls land in
// one sequence. Methods that only return E_NOTIMPL leave no trace in the record: if registration
// starts to use one of them, it has to record its call before a test can see it.
class Profiles final : public HostObject<ITfInputProcessorProfileMgr, ITfInputProcessorProfiles> {
  public:
    // ITfInputProcessorProfileMgr
    STDMETHODIMP ActivateProfile(DWORD, LANGID, REFCLSID, REFGUID, HKL, DWORD) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP DeactivateProfile(DWORD, LANGID, REFCLSID, REFGUID, HKL, DWORD) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP GetProfile(DWORD, LANGID, REFCLSID, REFGUID, HKL,
                            TF_INPUTPROCESSORPROFILE*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP EnumProfiles(LANGID, IEnumTfInputProcessorProfiles**) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP ReleaseInputProcessor(REFCLSID, DWORD) override { return E_NOTIMPL; }
    // Checks the arguments that are the same in every test and keeps the rest. The answer is given
    // last, so the record is filled even when the call is made to fail. The language 0x0461 is
    // Nepali.
    STDMETHODIMP RegisterProfile(REFCLSID clsid, LANGID langid, REFGUID profile,
                                 const WCHAR* description, ULONG description_length,
                                 const WCHAR* icon_file, ULONG icon_file_length, ULONG icon_index,
                                 HKL substitute, DWORD preferred_layout, BOOL enabled,
                                 DWORD flags) override {
        g_record.calls.push_back("RegisterProfile");
        EXPECT_EQ(clsid, kClsid);
        EXPECT_EQ(langid, 0x0461);
        EXPECT_EQ(profile, kProfile);
        EXPECT_EQ(icon_index, 0u);
        EXPECT_EQ(preferred_layout, 0u);
        EXPECT_EQ(flags, 0u);
        // The text is taken by the length passed with it, so a length that counted the terminating
        // zero would make the comparison with "Vantoli" fail.
        g_record.description.assign(description, description_length);
        g_record.icon_file.assign(icon_file, icon_file_length);
        g_record.substitute = substitute;
        g_record.enabled = enabled;
        return g_record.register_profile;
    }
    // With E_NOTIMPL as its answer, the library is expected to turn to Unregister below.
    STDMETHODIMP UnregisterProfile(REFCLSID clsid, LANGID langid, REFGUID profile,
                                   DWORD flags) override {
        g_record.calls.push_back("UnregisterProfile");
        EXPECT_EQ(clsid, kClsid);
        EXPECT_EQ(langid, 0x0461);
        EXPECT_EQ(profile, kProfile);
        EXPECT_EQ(flags, 0u);
        return g_record.unregister_profile;
    }
    STDMETHODIMP GetActiveProfile(REFGUID, TF_INPUTPROCESSORPROFILE*) override { return E_NOTIMPL; }

    // ITfInputProcessorProfiles
    STDMETHODIMP Register(REFCLSID clsid) override {
        g_record.calls.push_back("Register");
        EXPECT_EQ(clsid, kClsid);
        return S_OK;
    }
    STDMETHODIMP Unregister(REFCLSID clsid) override {
        g_record.calls.push_back("Unregister");
        EXPECT_EQ(clsid, kClsid);
        return S_OK;
    }
    // The older call has no arguments for the substitute layout or the enabled state; these arrive
    // through SubstituteKeyboardLayout and EnableLanguageProfileByDefault.
    STDMETHODIMP AddLanguageProfile(REFCLSID clsid, LANGID langid, REFGUID profile,
                                    const WCHAR* description, ULONG description_length,
                                    const WCHAR* icon_file, ULONG icon_file_length,
                                    ULONG icon_index) override {
        g_record.calls.push_back("AddLanguageProfile");
        EXPECT_EQ(clsid, kClsid);
        EXPECT_EQ(langid, 0x0461);
        EXPECT_EQ(profile, kProfile);
        EXPECT_EQ(icon_index, 0u);
        g_record.description.assign(description, description_length);
        g_record.icon_file.assign(icon_file, icon_file_length);
        return S_OK;
    }
    STDMETHODIMP RemoveLanguageProfile(REFCLSID, LANGID, REFGUID) override { return E_NOTIMPL; }
    STDMETHODIMP EnumInputProcessorInfo(IEnumGUID**) override { return E_NOTIMPL; }
    STDMETHODIMP GetDefaultLanguageProfile(LANGID, REFGUID, CLSID*, GUID*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP SetDefaultLanguageProfile(LANGID, REFCLSID, REFGUID) override { return E_NOTIMPL; }
    STDMETHODIMP ActivateLanguageProfile(REFCLSID, LANGID, REFGUID) override { return E_NOTIMPL; }
    STDMETHODIMP GetActiveLanguageProfile(REFCLSID, LANGID*, GUID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetLanguageProfileDescription(REFCLSID, LANGID, REFGUID, BSTR*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP GetCurrentLanguage(LANGID*) override { return E_NOTIMPL; }
    STDMETHODIMP ChangeCurrentLanguage(LANGID) override { return E_NOTIMPL; }
    STDMETHODIMP GetLanguageList(LANGID**, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP EnumLanguageProfiles(LANGID, IEnumTfLanguageProfiles**) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP EnableLanguageProfile(REFCLSID, LANGID, REFGUID, BOOL) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP IsEnabledLanguageProfile(REFCLSID, LANGID, REFGUID, BOOL*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP EnableLanguageProfileByDefault(REFCLSID clsid, LANGID, REFGUID,
                                                BOOL enable) override {
        g_record.calls.push_back("EnableLanguageProfileByDefault");
        EXPECT_EQ(clsid, kClsid);
        g_record.enabled = enable;
        return S_OK;
    }
    STDMETHODIMP SubstituteKeyboardLayout(REFCLSID clsid, LANGID, REFGUID, HKL layout) override {
        g_record.calls.push_back("SubstituteKeyboardLayout");
        EXPECT_EQ(clsid, kClsid);
        // Kept before the failing answer, so the layout can be checked although the call does not
        // succeed.
        g_record.substitute = layout;
        return E_NOTIMPL;  // a failure here is ignored
    }
};

class Categories final : public CategoryMgrBase {
  public:
    STDMETHODIMP RegisterCategory(REFCLSID clsid, REFGUID category, REFGUID item) override {
        EXPECT_EQ(clsid, kClsid);
        EXPECT_EQ(item, kClsid);
        // Taken before the category is added, so the first call has index 0. A call that is made
        // to fail is still recorded.
        const int index = static_cast<int>(g_record.categories.size());
        g_record.calls.push_back("RegisterCategory");
        g_record.categories.push_back(category);
        return index == g_record.failing_category ? E_ACCESSDENIED : S_OK;
    }
    // The category itself is not kept, so the tests can check how many were removed but not which.
    STDMETHODIMP UnregisterCategory(REFCLSID clsid, REFGUID, REFGUID item) override {
        EXPECT_EQ(clsid, kClsid);
        EXPECT_EQ(item, kClsid);
        g_record.calls.push_back("UnregisterCategory");
        return S_OK;
    }
};

template <class Object>
class Factory final : public HostObject<IClassFactory> {
  public:
    STDMETHODIMP CreateInstance(IUnknown*, REFIID riid, void** out) override {
        // The reference held here ends with the statement; the one QueryInterface hands out keeps
        // the object alive for the caller.
        return make_host<Object>()->QueryInterface(riid, out);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

using Export = HRESULT(STDAPICALLTYPE*)();

// Each test gets an empty record, an initialised COM apartment, the loaded library and both
// factories, in that order. The factories have to be in place before an export is called, or the
// library would ask for the framework's own managers.
class RegistrationTest : public testing::Test {
  protected:
    void SetUp() override {
        g_record = Record{};
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        wchar_t buffer[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, buffer, MAX_PATH);
        // Loaded by full path from the test program's folder, so a copy elsewhere on the search
        // path is not taken.
        library =
            LoadLibraryW((std::filesystem::path(buffer).parent_path() / L"vanto_tsf.dll").c_str());
        ASSERT_NE(library, nullptr);
        register_class<Profiles>(CLSID_TF_InputProcessorProfiles, profiles_cookie);
        register_class<Categories>(CLSID_TF_CategoryMgr, categories_cookie);
    }
    // The factories are revoked and the library freed while COM is still initialised. The key is
    // deleted whatever the test did, so that no test finds the registration of the one before it.
    void TearDown() override {
        CoRevokeClassObject(profiles_cookie);
        CoRevokeClassObject(categories_cookie);
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, kClsidKey);
        FreeLibrary(library);
        CoUninitialize();
    }

    template <class Object>
    static void register_class(REFCLSID clsid, DWORD& cookie) {
        const auto factory = make_host<Factory<Object>>();
        // COM holds its own reference to the factory until it is revoked, so the local pointer may
        // go. REGCLS_MULTIPLEUSE lets one registration serve repeated requests.
        ASSERT_EQ(CoRegisterClassObject(clsid, factory.get(), CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &cookie),
                  S_OK);
    }

    // A missing export gives E_FAIL, a result that no test expects, so it shows up as a failure.
    HRESULT call(const char* name) const {
        // The step through void (*)() keeps GCC from warning about a cast between unlike function
        // types.
        const auto function =
            reinterpret_cast<Export>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
        return function ? function() : E_FAIL;
    }

    static std::wstring module_path(HMODULE module) {
        wchar_t buffer[MAX_PATH] = {};
        GetModuleFileNameW(module, buffer, MAX_PATH);
        return buffer;
    }
    // A null name reads the key's default value. The marker keeps a missing value, or one of
    // another type, apart from an empty string.
    static std::wstring string_value(const std::wstring& key, const wchar_t* name) {
        wchar_t buffer[1024] = {};
        DWORD size = sizeof(buffer);
        if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer,
                         &size) != ERROR_SUCCESS)
            return L"<missing>";
        return buffer;
    }
    static bool clsid_key_exists() {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kClsidKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    HMODULE library = nullptr;
    DWORD profiles_cookie = 0;
    DWORD categories_cookie = 0;
};

TEST_F(RegistrationTest, RegistersTheClassTheProfileAndFourCategories) {
    ASSERT_EQ(call("DllRegisterServer"), S_OK);
    // RegisterProfile succeeded, so none of the older profile calls may appear.
    // SubstituteKeyboardLayout answers E_NOTIMPL and registration still has to return S_OK.
    EXPECT_EQ(g_record.calls, (std::vector<std::string>{
                                  "RegisterProfile", "SubstituteKeyboardLayout", "RegisterCategory",
                                  "RegisterCategory", "RegisterCategory", "RegisterCategory"}));
    EXPECT_EQ(g_record.description, L"Vantoli");
    EXPECT_EQ(g_record.icon_file, module_path(library));
    // The US English layout: 0x0409 in both the language half and the layout half.
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(g_record.substitute), 0x04090409u);
    EXPECT_TRUE(g_record.enabled);
    EXPECT_EQ(
        g_record.categories,
        (std::vector<GUID>{GUID_TFCAT_TIP_KEYBOARD, GUID_TFCAT_TIPCAP_IMMERSIVESUPPORT,
                           GUID_TFCAT_TIPCAP_SYSTRAYSUPPORT, GUID_TFCAT_DISPLAYATTRIBUTEPROVIDER}));
    EXPECT_EQ(string_value(kClsidKey, nullptr), L"Vantoli");
    const std::wstring server = std::wstring(kClsidKey) + L"\\InprocServer32";
    // COM loads the class from this path, so it has to be the file that was asked to register
    // itself.
    EXPECT_EQ(string_value(server, nullptr), module_path(library));
    EXPECT_EQ(string_value(server, L"ThreadingModel"), L"Apartment");
}

TEST_F(RegistrationTest, OlderProfileCallsOnlyWhenRegisterProfileIsNotImplemented) {
    g_record.register_profile = E_NOTIMPL;
    ASSERT_EQ(call("DllRegisterServer"), S_OK);
    EXPECT_EQ(g_record.calls,
              (std::vector<std::string>{
                  "RegisterProfile", "Register", "AddLanguageProfile",
                  "EnableLanguageProfileByDefault", "SubstituteKeyboardLayout", "RegisterCategory",
                  "RegisterCategory", "RegisterCategory", "RegisterCategory"}));
    EXPECT_EQ(g_record.description, L"Vantoli");
    EXPECT_EQ(g_record.icon_file, module_path(library));
    EXPECT_TRUE(g_record.enabled);

    // A new record, so that the calls of the first registration are not counted with those of the
    // second.
    g_record = Record{};
    g_record.register_profile = E_ACCESSDENIED;
    EXPECT_EQ(call("DllRegisterServer"), E_ACCESSDENIED) << "other failures are not worked around";
    EXPECT_EQ(g_record.calls.front(), "RegisterProfile");
    // The whole name is compared, so "RegisterProfile" does not count as "Register".
    EXPECT_EQ(std::count(g_record.calls.begin(), g_record.calls.end(), "Register"), 0);
}

TEST_F(RegistrationTest, FailedCategoryRollsTheRegistrationBack) {
    // Two categories succeed and the third fails, so the fourth is never tried. The rollback still
    // unregisters the profile and all four categories, and the error returned is that of the
    // failed call.
    g_record.failing_category = 2;
    EXPECT_EQ(call("DllRegisterServer"), E_ACCESSDENIED);
    EXPECT_FALSE(clsid_key_exists());
    EXPECT_EQ(g_record.calls,
              (std::vector<std::string>{
                  "RegisterProfile", "SubstituteKeyboardLayout", "RegisterCategory",
                  "RegisterCategory", "RegisterCategory", "UnregisterProfile", "UnregisterCategory",
                  "UnregisterCategory", "UnregisterCategory", "UnregisterCategory"}));
}

TEST_F(RegistrationTest, UnregistrationRunsEveryStepAndToleratesAMissingKey) {
    ASSERT_EQ(call("DllRegisterServer"), S_OK);
    // Drops the calls made by registering, so that only those of unregistering are compared.
    g_record = Record{};
    ASSERT_EQ(call("DllUnregisterServer"), S_OK);
    EXPECT_FALSE(clsid_key_exists());
    EXPECT_EQ(g_record.calls, (std::vector<std::string>{"UnregisterProfile", "UnregisterCategory",
                                                        "UnregisterCategory", "UnregisterCategory",
                                                        "UnregisterCategory"}));

    g_record = Record{};
    EXPECT_EQ(call("DllUnregisterServer"), S_OK) << "the class key is already gone";

    g_record = Record{};
    // The failure is reported only at the end: one profile call and four category calls make the
    // five.
    g_record.unregister_profile = E_ACCESSDENIED;
    EXPECT_EQ(call("DllUnregisterServer"), E_ACCESSDENIED);
    EXPECT_EQ(g_record.calls.size(), 5u) << "the categories are still unregistered";

    g_record = Record{};
    // E_NOTIMPL is not reported as a failure, because the older Unregister takes over and
    // succeeds.
    g_record.unregister_profile = E_NOTIMPL;
    EXPECT_EQ(call("DllUnregisterServer"), S_OK);
    EXPECT_EQ(g_record.calls.back(), "Unregister") << "after the categories";
}

}  // namespace
}  // namespace vantoli::tsf::host
