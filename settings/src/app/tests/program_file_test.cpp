// SPDX-License-Identifier: GPL-3.0-or-later
// What the program file itself carries: a GUI program with icon resource 1, the
// application manifest and the version resource.
#include "test_paths.h"

#include "win/utf16.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vantoli::app::testing {
namespace {

#pragma pack(push, 2)
// The layout of an RT_GROUP_ICON resource, from the resource file format.
struct IconDirectoryEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bit_count;
    DWORD bytes;
    // Packed to 2 bytes, an entry takes 14 bytes. Natural alignment would pad it to 16, and every
    // entry after the first would be read from the wrong place.
    WORD id;
};
struct IconDirectory {
    WORD reserved;
    WORD type;
    WORD count;
    // Declared with one element, but count entries follow in the resource. They start at byte 6,
    // right after the three WORDs, which again depends on the packing.
    IconDirectoryEntry entries[1];
};
#pragma pack(pop)

// Opens the built program as data, so none of its code runs, and gives each test its resources as
// byte strings. The module stays loaded for the whole test because the last one also reads the
// executable's headers through it.
class ProgramFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The image flag lays the file out as it would be in a running process, and the handle
        // comes back with flags in its low bits. The resource functions accept such a handle as it
        // is; reading the headers requires clearing those bits.
        module_ = LoadLibraryExW(settings_exe().wstring().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override { FreeLibrary(module_); }

    std::string resource(const wchar_t* type, int id) const {
        HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
        // A missing resource gives an empty string, which the tests' own checks then report.
        if (found == nullptr)
            return {};
        // The locked pointer leads into the module's memory, so the bytes are copied and stay
        // valid by themselves.
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module_, found)));
        return std::string(data, SizeofResource(module_, found));
    }
    HMODULE module_ = nullptr;
};

TEST_F(ProgramFile, IconHasEverySizeFrom16To64In32BitColour) {
    const std::string group = resource(MAKEINTRESOURCEW(14), 1);  // RT_GROUP_ICON
    // The header alone takes 6 bytes; this check comes before count is read from it.
    ASSERT_GE(group.size(), 6u);
    const auto* directory = reinterpret_cast<const IconDirectory*>(group.data());
    // A set ignores order and repeats, so the comparison asks for exactly these sizes but not for
    // one entry of each.
    std::set<int> sizes;
    for (WORD i = 0; i < directory->count; ++i) {
        const IconDirectoryEntry& e = directory->entries[i];
        EXPECT_EQ(e.bit_count, 32) << int(e.width);
        EXPECT_EQ(e.width, e.height);
        sizes.insert(e.width);
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 20, 24, 32, 40, 48, 64}));
}

TEST_F(ProgramFile, ManifestAsksForCommonControls6AndPerMonitorDpi) {
    const std::string manifest = resource(MAKEINTRESOURCEW(24), 1);  // RT_MANIFEST
    // The manifest is searched as plain text, not parsed, so quoting, spacing and the order of
    // attributes must match exactly.
    for (const char* part : {
             R"(name="Vantoli.Settings" version="1.0.0.0")",
             R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
             R"(publicKeyToken="6595b64144ccf1df")",
             ">PerMonitorV2</dpiAwareness>",
             ">true/pm</dpiAware>",
             R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)",
         })
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

TEST_F(ProgramFile, VersionResourceAndGuiSubsystem) {
    const std::wstring path = settings_exe().wstring();
    DWORD ignored = 0;
    // The size is 0 when there is no version resource, which leaves the vector empty and stops the
    // test at the next line.
    std::vector<char> info(GetFileVersionInfoSizeW(path.c_str(), &ignored));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));

    // VerQueryValueW hands out pointers into info, here and for the strings below, so the vector
    // must stay alive and unchanged.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG takes the low word first: (0, 1) is major 1, minor 0 in the MS half and build 1,
    // revision 0 in the LS half, together 1.0.1.0.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(0, 1));

    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"CompanyName", L"Vantoli"},
        {L"ProductName", L"Vantoli"},
        {L"FileDescription", L"Vantoli Settings"},
        {L"InternalName", L"Vantoli-Settings"},
        {L"OriginalFilename", L"Vantoli-Settings.exe"},
        {L"FileVersion", L"1.0.1"},
        {L"ProductVersion", L"1.0.1"},
    };
    for (const auto& [name, value] : strings) {
        // String values are looked up under a table named by language and code page in
        // hexadecimal, so strings filed under another language would not be found.
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
        wchar_t* text = nullptr;
        ASSERT_TRUE(
            VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&text), &length))
            << win::to_utf8(name);
        EXPECT_STREQ(text, value);
    }

    // The PE optional header names the subsystem: 2 is a Windows GUI program (no console).
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(
        reinterpret_cast<ULONG_PTR>(module_) & ~static_cast<ULONG_PTR>(3));
    // e_lfanew is an offset in bytes from the start of the image, hence the step through a char
    // pointer.
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(reinterpret_cast<const char*>(dos) +
                                                               dos->e_lfanew);
    EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
    EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
}

}  // namespace
}  // namespace vantoli::app::testing
