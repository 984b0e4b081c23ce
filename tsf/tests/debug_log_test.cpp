// SPDX-License-Identifier: GPL-3.0-or-later
// The debug log: written only when DebugLog is set, one line per decision,
// naming the program and its process, and never the document's text.

#include "service_test.h"

#include "store/settings_store.h"
#include "win/utf16.h"

#include <filesystem>

namespace vantoli::tsf::host {
namespace {

// Checks when the debug log is written and what its lines contain, by running the service through
// the test host and then reading the file back. The switch is set before activation, since a
// process keeps the value it read first. Some tests look for one line within the whole log, while
// others compare the list of messages or check that no file exists at all.
class DebugLogTest : public ServiceTest {
  protected:
    static bool log_exists() {
        return std::filesystem::exists(std::filesystem::path(temp_folder()) / L"Vantoli-debug.log");
    }
};

TEST_F(DebugLogTest, LineNamesTheProgramAndProcess) {
    ASSERT_EQ(host.activate(), S_OK);
    // The whole line is built from the running process: program name, process id, the message and
    // the first atom the test's category manager gives out. The final newline makes sure nothing
    // follows the number.
    const std::string expected =
        "tsf_debug_log_tests.exe pid " + std::to_string(GetCurrentProcessId()) +
        ": activated, underline attribute: " + std::to_string(HostCategoryMgr::kFirstAtom) + "\n";
    const std::string log = read_debug_log();
    EXPECT_NE(log.find(expected), std::string::npos) << log;
}

TEST_F(DebugLogTest, NoAtomIsLoggedAsNone) {
    // Set before activation, because that is when the GUID is registered. Activation still
    // succeeds; the missing atom costs the underline and nothing else.
    calls().fail_every("ITfCategoryMgr::RegisterGUID");
    ASSERT_EQ(host.activate(), S_OK);
    EXPECT_NE(read_debug_log().find(": activated, underline attribute: none\n"), std::string::npos);
    write_setting(store::kSuggestions, 0);
    host.focus(host.context());
    host.type("ka");
    EXPECT_EQ(host.text(), "क");
    EXPECT_TRUE(host.attribute_runs().empty()) << "without the atom the word is not underlined";
}

// One way of leaving the log off; the name becomes the last part of the test's name.
struct SwitchCase {
    const char* name;
    enum class Kind { Absent, Zero, Text } kind;
};

class DebugLogOffTest : public DebugLogTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(DebugLogOffTest, WritesNothing) {
    // Removes any value already there, so the Absent case starts from a missing value and the
    // other two write their own.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, store::kSubKey, store::kDebugLog);
    if (GetParam().kind == SwitchCase::Kind::Zero)
        write_setting(store::kDebugLog, 0);
    // The text "1" is not the number 1: a value of the wrong registry type counts as off.
    if (GetParam().kind == SwitchCase::Kind::Text)
        write_text_setting(store::kDebugLog, L"1");
    ASSERT_EQ(host.activate(), S_OK);
    host.type("na ");
    EXPECT_FALSE(log_exists());
}

INSTANTIATE_TEST_SUITE_P(Switch, DebugLogOffTest,
                         testing::Values(SwitchCase{"Absent", SwitchCase::Kind::Absent},
                                         SwitchCase{"Zero", SwitchCase::Kind::Zero},
                                         SwitchCase{"StoredAsText", SwitchCase::Kind::Text}),
                         [](const testing::TestParamInfo<SwitchCase>& param) {
                             // Yields names such as Switch/DebugLogOffTest.WritesNothing/Zero.
                             // They must be unique and made of letters, digits or underscores.
                             return param.param.name;
                         });

TEST_F(DebugLogTest, NothingOfTheTextBeforeTheWordIsLogged) {
    ASSERT_EQ(host.activate(), S_OK);
    const std::wstring before = win::to_utf16("गोप्य पत्र ४ ");
    host.context().document().replace({0, 0}, before);
    // An empty selection at the end of the inserted text puts the caret right after it, so the
    // typed word has that text before it.
    host.context().document().set_selection(
        {static_cast<LONG>(before.size()), static_cast<LONG>(before.size())});
    host.type("jana ");
    host.focus(host.context());
    ASSERT_EQ(host.text(), "गोप्य पत्र ४ जना ") << "the text before was read";
    const std::string log = read_debug_log();
    // Each word is looked for separately, so even a fragment of the text in the log is caught.
    for (const char* part : {"गोप्य", "पत्र", "४"})
        EXPECT_EQ(log.find(part), std::string::npos) << part << " in " << log;
}

TEST_F(DebugLogTest, SwitchIsReadOncePerProcess) {
    write_setting(store::kDebugLog, 0);
    ASSERT_EQ(host.activate(), S_OK);
    write_setting(store::kDebugLog, 1);
    // Loading this file at a focus change writes a line when the log is on, as the next test
    // shows. The missing file therefore proves that the switch was not read again.
    write_data_file(store::kMyWordsFile, "झ्याप्प zzqx\n");
    host.focus(host.context());
    EXPECT_FALSE(log_exists()) << "turning the log on takes effect when the program restarts";
}

TEST_F(DebugLogTest, DeletedLogIsCreatedAgain) {
    ASSERT_EQ(host.activate(), S_OK);
    // Takes the activation line away with the file, so the list below holds just what the focus
    // change wrote.
    delete_debug_log();
    write_data_file(store::kMyWordsFile, "झ्याप्प zzqx\n");
    host.focus(host.context());
    // The whole list is compared, so order matters: my words first, then the four scope sources in
    // the order they are tried, then the verdict.
    const std::vector<std::string> expected{"my words loaded",
                                            "input scope (caret, app): no scope object",
                                            "input scope (caret, tip): no scope object",
                                            "input scope (start, app): no scope object",
                                            "input scope (start, tip): no scope object",
                                            "field check at focus, private: false"};
    EXPECT_EQ(debug_log_messages(), expected);
}

}  // namespace
}  // namespace vantoli::tsf::host
