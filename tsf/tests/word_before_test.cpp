// SPDX-License-Identifier: GPL-3.0-or-later
// The word before the one typed: read from the document's text before the
// caret where the document gives it, else what the service committed in this
// field, forgotten when the caret may have moved.

#include "service_test.h"

#include "win/utf16.h"

#include <functional>

namespace vantoli::tsf::host {
namespace {

class WordBeforeTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        ASSERT_EQ(host.activate(), S_OK);
    }
    // The program puts `text` in the document, the caret at its end.
    void program_writes(std::string_view text) {
        Document& document = host.context().document();
        document.replace({0, static_cast<LONG>(document.text().size())}, win::to_utf16(text));
        const auto end = static_cast<LONG>(document.text().size());
        document.set_selection({end, end});
    }
};

// "jana" is जान (to go) with nothing before it and जना (persons) after a number.
TEST_F(WordBeforeTest, TheDocumentsTextBeforeTheCaretOrdersTiedWords) {
    program_writes("उनका ४ ");
    host.type("jana ");
    EXPECT_EQ(host.text(), "उनका ४ जना ") << "the number the program wrote";

    host.type("4 ");
    program_writes("राम ");
    host.type("jana ");
    EXPECT_EQ(host.text(), "राम जान ") << "the document's text, not what the service committed";
}

TEST_F(WordBeforeTest, ADocumentThatKeepsItsTextLeavesWhatTheServiceCommitted) {
    calls().fail_every("ITfRange::ShiftStart");
    program_writes("उनका ४ ");
    host.type("jana ");
    EXPECT_EQ(host.text(), "उनका ४ जान ");
    host.type("4 jana ");
    EXPECT_EQ(host.text(), "उनका ४ जान ४ जना ") << "the number the service committed";
}

struct ForgetCase {
    const char* name;
    std::function<void(TestHost&)> after_number;
    const char* text;
};

class ForgetTest : public WordBeforeTest, public testing::WithParamInterface<ForgetCase> {};

// Typed after "4 " in a document that keeps its text: only the number the
// service committed can make "jana" जना.
TEST_P(ForgetTest, WhatTheServiceCommittedIsForgotten) {
    calls().fail_every("ITfRange::ShiftStart");
    host.type("4 ");
    GetParam().after_number(host);
    host.type("jana ");
    EXPECT_EQ(host.text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    After, ForgetTest,
    testing::Values(ForgetCase{"NothingKeepsIt", [](TestHost&) {}, "४ जना "},
                    ForgetCase{"ShiftAloneKeepsIt",
                               [](TestHost& h) { h.press(VK_SHIFT, {.shift = true}); }, "४ जना "},
                    ForgetCase{"AFocusChange", [](TestHost& h) { h.focus(h.context()); }, "४ जान "},
                    ForgetCase{"ArrowsThatReachTheProgram",
                               [](TestHost& h) {
                                   h.press(VK_LEFT);
                                   h.press(VK_RIGHT);
                               },
                               "४ जान "},
                    ForgetCase{"ACaretMovedOutOfTheWord",
                               [](TestHost& h) {
                                   h.type("j");
                                   h.context().document().set_selection({0, 0});
                               },
                               "जान ४ ज्"},
                    ForgetCase{"AWordTheDocumentEnded",
                               [](TestHost& h) {
                                   h.type("j");
                                   h.terminate_composition();
                               },
                               "४ ज्जान "}),
    [](const testing::TestParamInfo<ForgetCase>& param) { return param.param.name; });

}  // namespace
}  // namespace vantoli::tsf::host
