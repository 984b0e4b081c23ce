// SPDX-License-Identifier: GPL-3.0-or-later
// The input-mode button on the language bar: added at activation and removed
// at deactivation, showing अ or A as the keys type, switching on a left click,
// and a menu whose items do what they say.

#include "service_test.h"

#include "store/settings_store.h"
#include "win/tsf_ui_declarations.h"

#include <tlhelp32.h>

#include <filesystem>
#include <string>

namespace vantoli::tsf::host {
namespace {

// The tests act on the service through the test host and read the results back from the language
// bar: the item listed under GUID_LBI_INPUTMODE, the updates its sink has counted and the menu the
// button fills in. The fixture's helpers look the item up anew on each call, so they show the
// state at that moment and depend on the service being active. Document text, the open/close value
// and the stored settings confirm that what the button shows is also what the keys do. The last
// test goes further and starts a real process, which it has to end itself.
constexpr CLSID kClsid = {
    0x70a2cdbf, 0xc3c8, 0x4296, {0xad, 0xba, 0x89, 0x69, 0x6b, 0x99, 0x9b, 0x4d}};
const std::wstring kNepaliLetter = L"\u0905";

class ModeButtonTest : public ServiceTest {
  protected:
    HostLangBarItemMgr& lang_bar() { return host.thread_manager().lang_bar(); }
    ITfLangBarItem* item() { return lang_bar().item(GUID_LBI_INPUTMODE); }
    // Empty when the item is missing or does not offer the button interface.
    ComPtr<ITfLangBarItemButton> button() {
        ComPtr<ITfLangBarItemButton> result;
        if (ITfLangBarItem* found = item())
            found->QueryInterface(__uuidof(ITfLangBarItemButton), result.put_void());
        return result;
    }
    // A missing sink counts as 0. The tests take this number before an action and expect a larger
    // one after it, so updates sent during activation do not matter.
    std::size_t updates() {
        HostLangBarItemSink* sink = lang_bar().sink(GUID_LBI_INPUTMODE);
        return sink ? sink->updates.size() : 0;
    }
    std::wstring text() { return show_button(item()).text; }
    // Each call has the button fill a fresh menu, so the check marks and grey rows are those of
    // now; a menu fetched earlier does not change. Without a button the menu has no entries.
    ComPtr<HostMenu> menu() {
        auto built = make_host<HostMenu>();
        if (const auto b = button())
            b->InitMenu(built.get());
        return built;
    }
    // Finds the id by the row's text, so the tests do not depend on how the service numbers its
    // rows. A missing text is a test failure, but the test goes on with id 0.
    UINT menu_id(const std::wstring& text) {
        const auto built = menu();
        for (const HostMenu::Entry& entry : built->entries) {
            if (entry.text == text)
                return entry.id;
        }
        ADD_FAILURE() << "no menu item " << testing::PrintToString(text);
        return 0;
    }
};

TEST_F(ModeButtonTest, AddedAtActivationAndRemovedAtDeactivation) {
    ASSERT_EQ(host.activate(), S_OK);
    ASSERT_EQ(lang_bar().items().size(), 1u);
    ASSERT_NE(item(), nullptr);
    const ShownButton shown = show_button(item());
    EXPECT_EQ(shown.info.clsidService, kClsid);
    EXPECT_TRUE(shown.info.dwStyle & TF_LBI_STYLE_BTN_BUTTON);
    EXPECT_EQ(shown.text, kNepaliLetter);
    EXPECT_TRUE(shown.has_icon);
    // The small icon size follows the display scale, so it is asked for rather than fixed at 16.
    EXPECT_EQ(shown.icon_width, GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(shown.tooltip, L"Nepali (Romanized)");
    // The host's language bar outlives the deactivation, so an item left behind would still be
    // listed.
    host.deactivate();
    EXPECT_TRUE(lang_bar().items().empty());
}

TEST_F(ModeButtonTest, FollowsTheSwitchKeyAndTheField) {
    HostContext& password = host.context();
    password.settings.app_caret = ScopeSetting::list({IS_PASSWORD});
    HostContext& ordinary = host.add_context();
    // The ordinary field has the focus before activation, so the button starts with the Nepali
    // letter and not with the password field's A.
    host.focus(ordinary);
    ASSERT_EQ(host.activate(), S_OK);
    EXPECT_EQ(text(), kNepaliLetter);

    const std::size_t before = updates();
    host.press('G', Keys{.ctrl = true});
    EXPECT_EQ(text(), L"A");
    EXPECT_EQ(show_button(item()).tooltip, L"English");
    EXPECT_GT(updates(), before) << "the language bar is told";
    host.press('G', Keys{.ctrl = true});
    EXPECT_EQ(text(), kNepaliLetter);

    host.focus(password);
    EXPECT_EQ(text(), L"A") << "a private field types English, before its first key";
    host.type("a");
    EXPECT_EQ(host.text(), "a");
    EXPECT_EQ(text(), L"A");
    // Going back shows अ again without a key: the private field did not switch the service off for
    // the others.
    host.focus(ordinary);
    EXPECT_EQ(text(), kNepaliLetter);
}

// A change made in the settings program reaches the button at the next focus change.
TEST_F(ModeButtonTest, FollowsTheSettingsAtAFocusChange) {
    // Only there so that the focus has somewhere to move.
    HostContext& other = host.add_context();
    ASSERT_EQ(host.activate(), S_OK);
    const std::size_t before = updates();
    write_setting(store::kMode, 2);
    host.focus(other);
    EXPECT_EQ(show_button(item()).tooltip, L"Nepali (Preeti)");
    EXPECT_GT(updates(), before);
    // The first three rows stand in the order of the mode values, so value 2 is row 2.
    EXPECT_TRUE(menu()->entries[2].flags & TF_LBMENUF_RADIOCHECKED);
}

// Goes through both directions: "ma" composes म, the click commits it and sets the open/close
// value to 0, the next "ma" stays Latin and gives मma, and the second left click sets the value
// back to 1.
TEST_F(ModeButtonTest, LeftClickSwitchesAsTheSwitchKeyDoes) {
    host.open_window();
    ASSERT_EQ(host.activate(), S_OK);
    host.type("ma");
    const auto b = button();
    ASSERT_TRUE(b);
    const RECT area{0, 0, 16, 16};
    EXPECT_EQ(b->OnClick(TF_LBI_CLK_LEFT, POINT{8, 8}, &area), S_OK);
    EXPECT_EQ(host.text(), "म") << "the word is committed first";
    EXPECT_FALSE(host.composition().has_value());
    EXPECT_EQ(host.open_close(), 0);
    EXPECT_EQ(text(), L"A");
    host.type("ma");
    EXPECT_EQ(host.text(), "मma");
    EXPECT_EQ(b->OnClick(TF_LBI_CLK_RIGHT, POINT{8, 8}, &area), S_OK);
    EXPECT_EQ(host.open_close(), 0) << "the right button only opens the menu";
    EXPECT_EQ(b->OnClick(TF_LBI_CLK_LEFT, POINT{8, 8}, &area), S_OK);
    EXPECT_EQ(host.open_close(), 1);
    EXPECT_EQ(text(), kNepaliLetter);
}

TEST_F(ModeButtonTest, MenuOffersTheModesAndTheScheme) {
    ASSERT_EQ(host.activate(), S_OK);
    const auto entries = menu()->entries;
    // Rows 0 to 2 are the modes, 3 a separator, 4 and 5 the scheme and 7 the settings.
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[0].text, L"Romanized");
    EXPECT_TRUE(entries[0].flags & TF_LBMENUF_RADIOCHECKED);
    EXPECT_FALSE(entries[1].flags & TF_LBMENUF_RADIOCHECKED);
    EXPECT_TRUE(entries[3].flags & TF_LBMENUF_SEPARATOR);
    EXPECT_EQ(entries[7].text, L"Settings\u2026");

    const auto b = button();
    const std::size_t before = updates();
    // Unlike a change from the settings program, a choice in the menu takes effect at once, with
    // no focus change in between.
    EXPECT_EQ(b->OnMenuSelect(menu_id(L"Traditional layout")), S_OK);
    EXPECT_EQ(store::read_dword(store::kMode), 1u) << "stored for every program";
    EXPECT_EQ(show_button(item()).tooltip, L"Nepali (Traditional)");
    EXPECT_GT(updates(), before);
    host.type("k");
    EXPECT_EQ(host.text(), "प");
    const auto traditional = menu()->entries;
    EXPECT_TRUE(traditional[1].flags & TF_LBMENUF_RADIOCHECKED);
    EXPECT_TRUE(traditional[4].flags & TF_LBMENUF_GRAYED) << "the scheme is Romanized's";

    // Back to Romanized first, because the scheme can be chosen only in that mode.
    EXPECT_EQ(b->OnMenuSelect(menu_id(L"Romanized")), S_OK);
    EXPECT_EQ(b->OnMenuSelect(menu_id(L"Classic spelling")), S_OK);
    EXPECT_EQ(store::read_dword(store::kScheme), 1u);
    // Choosing a scheme leaves the mode as it was.
    EXPECT_EQ(store::read_dword(store::kMode), 0u);
    const auto classic = menu()->entries;
    EXPECT_TRUE(classic[5].flags & TF_LBMENUF_RADIOCHECKED);
    EXPECT_EQ(b->OnMenuSelect(77), E_INVALIDARG);
}

#ifdef VANTOLI_SETTINGS_PROGRAM
// The settings program's processes that this process started.
std::vector<DWORD> started_settings_programs() {
    std::vector<DWORD> found;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the size is set beforehand.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        // The parent's id keeps out copies of the program that somebody else has running.
        if (entry.th32ParentProcessID == GetCurrentProcessId() &&
            _wcsicmp(entry.szExeFile, L"Vantoli-Settings.exe") == 0)
            found.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return found;
}
#endif

// The real settings program, put next to the library as the installer puts it
// above the library's folder, started by the menu and then ended.
TEST_F(ModeButtonTest, SettingsStartsTheSettingsProgram) {
#ifndef VANTOLI_SETTINGS_PROGRAM
    GTEST_SKIP() << "the settings program is built with the 64-bit programs only";
#else
    wchar_t buffer[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    const auto placed = std::filesystem::path(buffer).parent_path() / L"Vantoli-Settings.exe";
    ASSERT_TRUE(host.activate() == S_OK);
    const auto b = button();
    ASSERT_TRUE(b);
    // A copy left by an earlier run would be started by the first choice, and copy_file would
    // throw because its target exists.
    std::filesystem::remove(placed);
    EXPECT_EQ(b->OnMenuSelect(menu_id(L"Settings\u2026")), S_OK);
    EXPECT_TRUE(started_settings_programs().empty()) << "nothing to start yet";

    std::filesystem::copy_file(VANTOLI_SETTINGS_PROGRAM, placed);
    EXPECT_EQ(b->OnMenuSelect(menu_id(L"Settings\u2026")), S_OK);
    const std::vector<DWORD> started = started_settings_programs();
    EXPECT_EQ(started.size(), 1u);
    for (const DWORD id : started) {
        if (const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {
            TerminateProcess(process, 0);
            // TerminateProcess does not wait for the end, and Windows will not delete the file of
            // a running program, so the removal below needs this wait.
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }
    std::filesystem::remove(placed);
#endif
}

}  // namespace
}  // namespace vantoli::tsf::host
