// SPDX-License-Identifier: GPL-3.0-or-later
// Self-registration: the COM class under HKEY_LOCAL_MACHINE, the Nepali
// language profile and the framework categories.

#include "com_ptr.h"
#include "identifiers.h"
#include "module.h"
#include "win/tsf_declarations.h"

#include <array>
#include <string>
#include <vector>

namespace vantoli::tsf {
namespace {

// Registering and unregistering both walk this list, so an entry added here is also removed again.
const std::array<const GUID*, 4> kCategories = {
    &GUID_TFCAT_TIP_KEYBOARD,
    &GUID_TFCAT_TIPCAP_IMMERSIVESUPPORT,
    &GUID_TFCAT_TIPCAP_SYSTRAYSUPPORT,
    &GUID_TFCAT_DISPLAYATTRIBUTEPROVIDER,
};

HRESULT from_win32(LSTATUS status) {
    // Zero becomes S_OK and an error code becomes a failure, for example 5 (access denied) turns
    // into 0x80070005.
    return HRESULT_FROM_WIN32(static_cast<DWORD>(status));
}

HRESULT last_error() {
    const HRESULT hr = HRESULT_FROM_WIN32(GetLastError());
    // The thread's last error can be zero, which would convert to S_OK; callers are already on a
    // failure path, so E_FAIL stands in.
    return FAILED(hr) ? hr : E_FAIL;
}

std::wstring clsid_key_name() {
    // A GUID in text form takes 38 characters: 32 hex digits, 4 hyphens and 2 braces. The 39th
    // place is for the terminator.
    wchar_t text[39] = {};
    StringFromGUID2(kClsid, text, 39);
    return std::wstring(L"Software\\Classes\\CLSID\\") + text;
}

// COM for the calling thread, for the duration of one registration call.
class ComScope {
  public:
    // S_FALSE, meaning COM was already initialised on this thread, counts as success and also
    // needs a matching CoUninitialize. A failure, such as a thread already in another apartment
    // mode, must not be balanced, so the flag stays false.
    ComScope() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope() { end(); }
    void end() {
        // Clearing the flag while testing it lets a caller end the scope early without the
        // destructor uninitialising a second time.
        if (std::exchange(initialised_, false))
            CoUninitialize();
    }

  private:
    bool initialised_;
};

HRESULT module_path(std::wstring& path) {
    std::vector<wchar_t> buffer(32768);
    const DWORD length =
        GetModuleFileNameW(module::handle(), buffer.data(), static_cast<DWORD>(buffer.size()));
    // A truncated path is reported as a length equal to the buffer size, so that case is refused
    // along with zero; otherwise a cut-off path would be registered.
    if (length == 0 || length >= buffer.size())
        return last_error();
    path.assign(buffer.data(), length);
    return S_OK;
}

HRESULT set_string(HKEY key, const wchar_t* name, const std::wstring& value) {
    // The registry wants the size in bytes with the terminator included: "Apartment" has 9
    // characters, so (9 + 1) * 2 = 20 bytes.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return from_win32(
        RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes));
}

// Creates or opens `name` under HKEY_LOCAL_MACHINE and sets its string values.
HRESULT write_key(const std::wstring& name,
                  const std::vector<std::pair<const wchar_t*, std::wstring>>& values) {
    HKEY key = nullptr;
    const LSTATUS status =
        RegCreateKeyExW(HKEY_LOCAL_MACHINE, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_WRITE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS)
        return from_win32(status);
    HRESULT hr = S_OK;
    // Stops at the first value that fails, leaving earlier ones written. The key is closed either
    // way and the failure is returned.
    for (const auto& [value_name, value] : values) {
        hr = set_string(key, value_name, value);
        if (FAILED(hr))
            break;
    }
    RegCloseKey(key);
    return hr;
}

HRESULT create_profiles(ComPtr<ITfInputProcessorProfileMgr>& profiles) {
    return CoCreateInstance(CLSID_TF_InputProcessorProfiles, nullptr, CLSCTX_INPROC_SERVER,
                            IID_ITfInputProcessorProfileMgr, profiles.put_void());
}

HRESULT create_categories(ComPtr<ITfCategoryMgr>& categories) {
    return CoCreateInstance(CLSID_TF_CategoryMgr, nullptr, CLSCTX_INPROC_SERVER, IID_ITfCategoryMgr,
                            categories.put_void());
}

// The older interface does the same in four calls; used only where the profile
// manager does not implement RegisterProfile.
HRESULT register_profile_in_steps(const ComPtr<ITfInputProcessorProfileMgr>& manager,
                                  const std::wstring& path) {
    ComPtr<ITfInputProcessorProfiles> profiles;
    HRESULT hr = manager.query(profiles);
    // Each step runs only if the one before it succeeded, so `hr` ends as the first failure.
    if (SUCCEEDED(hr))
        hr = profiles->Register(kClsid);
    if (SUCCEEDED(hr))
        hr =
            profiles->AddLanguageProfile(kClsid, kLanguage, kProfileGuid, kDescription,
                                         static_cast<ULONG>(std::wstring_view(kDescription).size()),
                                         path.c_str(), static_cast<ULONG>(path.size()), 0);
    if (SUCCEEDED(hr))
        hr = profiles->EnableLanguageProfileByDefault(kClsid, kLanguage, kProfileGuid, TRUE);
    return hr;
}

HRESULT register_profile(const std::wstring& path) {
    ComPtr<ITfInputProcessorProfileMgr> manager;
    HRESULT hr = create_profiles(manager);
    if (FAILED(hr))
        return hr;
    hr = manager->RegisterProfile(kClsid, kLanguage, kProfileGuid, kDescription,
                                  static_cast<ULONG>(std::wstring_view(kDescription).size()),
                                  path.c_str(), static_cast<ULONG>(path.size()), 0,
                                  kSubstituteLayout, 0, TRUE, 0);
    // Only E_NOTIMPL leads to the older interface; another failure is returned as it is.
    if (hr == E_NOTIMPL)
        hr = register_profile_in_steps(manager, path);
    if (FAILED(hr))
        return hr;
    // The substitute layout is optional here: neither a missing interface nor a failed call
    // changes the result.
    if (const auto profiles = manager.query<ITfInputProcessorProfiles>())
        profiles->SubstituteKeyboardLayout(kClsid, kLanguage, kProfileGuid, kSubstituteLayout);
    return S_OK;
}

HRESULT register_categories() {
    ComPtr<ITfCategoryMgr> categories;
    HRESULT hr = create_categories(categories);
    for (const GUID* category : kCategories) {
        // Checked at the top of the loop so that a failed creation also stops here, before the
        // empty `categories` pointer is used.
        if (FAILED(hr))
            break;
        hr = categories->RegisterCategory(kClsid, *category, kClsid);
    }
    return hr;
}

// E_NOTIMPL when the profile manager does not implement UnregisterProfile.
HRESULT unregister_profile(const ComPtr<ITfInputProcessorProfileMgr>& manager) {
    if (!manager)
        return E_POINTER;
    return manager->UnregisterProfile(kClsid, kLanguage, kProfileGuid, 0);
}

// The older interface's Unregister removes the whole registration, categories
// included, so it runs after the categories have been unregistered.
HRESULT unregister_in_one_step(const ComPtr<ITfInputProcessorProfileMgr>& manager) {
    ComPtr<ITfInputProcessorProfiles> profiles;
    const HRESULT hr = manager.query(profiles);
    return FAILED(hr) ? hr : profiles->Unregister(kClsid);
}

HRESULT unregister_categories() {
    ComPtr<ITfCategoryMgr> categories;
    HRESULT first = create_categories(categories);
    if (FAILED(first))
        return first;
    for (const GUID* category : kCategories) {
        // Unlike registration, a failure does not end the loop, so the remaining categories are
        // still removed. `first` keeps the earliest error: if the second and fourth calls fail,
        // the second one's code is returned.
        const HRESULT hr = categories->UnregisterCategory(kClsid, *category, kClsid);
        if (SUCCEEDED(first))
            first = hr;
    }
    return first;
}

// Tries the profile, the categories and the registry keys even when an earlier one fails, then
// reports the first error in that order.
HRESULT unregister() {
    ComScope com;
    ComPtr<ITfInputProcessorProfileMgr> manager;
    HRESULT profile = create_profiles(manager);
    if (SUCCEEDED(profile))
        profile = unregister_profile(manager);
    const HRESULT categories = unregister_categories();
    if (profile == E_NOTIMPL)
        profile = unregister_in_one_step(manager);
    // Removes the class key together with its InprocServer32 subkey.
    const LSTATUS tree = RegDeleteTreeW(HKEY_LOCAL_MACHINE, clsid_key_name().c_str());
    com.end();
    if (FAILED(profile))
        return profile;
    if (FAILED(categories))
        return categories;
    // A key that is already gone counts as removed.
    if (tree != ERROR_SUCCESS && tree != ERROR_FILE_NOT_FOUND)
        return from_win32(tree);
    return S_OK;
}

HRESULT register_server() {
    ComScope com;
    std::wstring path;
    HRESULT hr = module_path(path);
    const std::wstring key = clsid_key_name();
    // A null value name writes the key's default value.
    if (SUCCEEDED(hr))
        hr = write_key(key, {{nullptr, kDescription}});
    // The default value tells COM which library to load, and "Apartment" has its objects created
    // in a single-threaded apartment.
    if (SUCCEEDED(hr))
        hr = write_key(key + L"\\InprocServer32",
                       {{nullptr, path}, {L"ThreadingModel", L"Apartment"}});
    if (SUCCEEDED(hr))
        hr = register_profile(path);
    if (SUCCEEDED(hr))
        hr = register_categories();
    com.end();
    // Undoes whatever the completed steps left behind. The result of the undo is dropped so that
    // the caller gets the original failure. The COM scope above has ended by now, and unregister
    // opens its own.
    if (FAILED(hr))
        unregister();
    return hr;
}

}  // namespace
}  // namespace vantoli::tsf

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() {
    // The caller reaches this through a C interface, which a C++ exception must not cross; string
    // and vector allocations can throw.
    try {
        return vantoli::tsf::register_server();
    } catch (...) {
        return E_UNEXPECTED;
    }
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
    // As in registration, an exception becomes a failure code, and unwinding still ends the COM
    // scope.
    try {
        return vantoli::tsf::unregister();
    } catch (...) {
        return E_UNEXPECTED;
    }
}
