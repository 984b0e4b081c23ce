// SPDX-License-Identifier: GPL-3.0-or-later
// Password, PIN and e-mail fields are typed as if Nepali were off.

#include "service_test.h"

#include "store/settings_store.h"

#include <algorithm>
#include <vector>

namespace vantoli::tsf::host {
namespace {

// Checks how the service decides from a field's input scopes whether typing is private, and how
// long that verdict lasts. Up to four sources are tried in a fixed order: application then
// framework at the caret, then the same two at the start of the document. The first one that
// reports a list decides, even an empty list. Each case sets the sources before activation, types,
// and compares both the text and the log, whose scope lines reveal where the search stopped. The
// remaining tests follow one verdict across keys and focus changes, and cover contexts that are
// not examined or cannot be.
struct FieldCase {
    const char* name;
    ScopeSetting app_caret, tip_caret, app_start, tip_start;
    bool is_private;
    std::vector<std::string> scope_lines;  // how the input scope lines begin, in order
};

ScopeSetting scopes(std::vector<InputScope> list) {
    return ScopeSetting::list(std::move(list));
}
// A source left at its default reports no scope object, which sends the search on to the next
// source.
const ScopeSetting kNone{};

class FieldCheckTest : public ServiceTest, public testing::WithParamInterface<FieldCase> {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        write_setting(store::kSuggestions, 0);
    }
};

// Picks the scope lines out of the log in the order written, so their number tells how many
// sources were asked.
std::vector<std::string> scope_lines() {
    std::vector<std::string> lines;
    for (const std::string& message : debug_log_messages()) {
        // rfind with position 0 can match at the very start only, which makes it a test for a
        // prefix.
        if (message.rfind("input scope (", 0) == 0)
            lines.push_back(message);
    }
    return lines;
}

TEST_P(FieldCheckTest, DecidesOnTheFirstSourceThatReportsScopes) {
    const FieldCase& c = GetParam();
    // The sources are set before activation and the first key, since a verdict once reached is
    // kept for the context.
    ContextSettings& settings = host.context().settings;
    settings.app_caret = c.app_caret;
    settings.tip_caret = c.tip_caret;
    settings.app_start = c.app_start;
    settings.tip_start = c.tip_start;
    ASSERT_EQ(host.activate(), S_OK);
    // The same two keys tell the outcomes apart: they stay as Latin letters in a private field and
    // become one Nepali letter in an ordinary one.
    host.type("na");
    if (c.is_private) {
        EXPECT_EQ(host.text(), "na") << "typed as English";
        EXPECT_FALSE(host.composition().has_value());
        EXPECT_EQ(host.context().compositions_started(), 0);
    } else {
        EXPECT_EQ(host.text(), "न");
        EXPECT_TRUE(host.composition().has_value());
    }
    const std::vector<std::string> lines = scope_lines();
    // An extra line would mean that a source was read after the decision had been made, so the
    // count has to match exactly. It is also what makes the indexing below valid.
    ASSERT_EQ(lines.size(), c.scope_lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind(c.scope_lines[i], 0), 0u) << lines[i];
    const auto messages = debug_log_messages();
    const std::string verdict =
        std::string("field check: ok, private: ") + (c.is_private ? "true" : "false");
    // Two keys were typed and one verdict was logged, so the second key reused the first one's.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), verdict), 1)
        << "the check runs once for the context";
}

const std::string kNoObject = "no scope object";

// The numbers in brackets are the scope values as logged. In the URL case the application reports
// [1], which decides ordinary; the password scope set on the framework's source is never read, so
// one line is expected. In the PIN case both caret sources report nothing and the start of the
// document gives [64], so there are three lines. An error, here 0x80004005, does not decide
// either: the next source is asked.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldCheckTest,
    testing::Values(
        FieldCase{"PasswordAtTheCaret",
                  scopes({IS_PASSWORD}),
                  kNone,
                  kNone,
                  kNone,
                  true,
                  {"input scope (caret, app): [31]"}},
        FieldCase{"UrlIsOrdinaryWithoutReadingTheFramework",
                  scopes({IS_URL}),
                  scopes({IS_PASSWORD}),
                  kNone,
                  kNone,
                  false,
                  {"input scope (caret, app): [1]"}},
        FieldCase{"FrameworkReportsAnEmailUser",
                  kNone,
                  scopes({IS_EMAIL_USERNAME}),
                  kNone,
                  kNone,
                  true,
                  {"input scope (caret, app): " + kNoObject, "input scope (caret, tip): [4]"}},
        FieldCase{"PinAtTheStartOfTheDocument",
                  kNone,
                  kNone,
                  scopes({IS_NUMERIC_PIN}),
                  kNone,
                  true,
                  {"input scope (caret, app): " + kNoObject,
                   "input scope (caret, tip): " + kNoObject, "input scope (start, app): [64]"}},
        FieldCase{"EmptyListDecidesOrdinary",
                  scopes({}),
                  scopes({IS_PASSWORD}),
                  kNone,
                  kNone,
                  false,
                  {"input scope (caret, app): []"}},
        FieldCase{"AnyPrivateScopeInTheList",
                  scopes({IS_DEFAULT, IS_ALPHANUMERIC_PIN_SET}),
                  kNone,
                  kNone,
                  kNone,
                  true,
                  {"input scope (caret, app): [0, 66]"}},
        FieldCase{"ErrorsAreLoggedAndTheNextSourceTried",
                  ScopeSetting::error(),
                  scopes({IS_PRIVATE}),
                  kNone,
                  kNone,
                  true,
                  {"input scope (caret, app): 0x80004005 ", "input scope (caret, tip): [61]"}},
        FieldCase{
            "NothingAnywhereIsOrdinary",
            kNone,
            kNone,
            kNone,
            kNone,
            false,
            {"input scope (caret, app): " + kNoObject, "input scope (caret, tip): " + kNoObject,
             "input scope (start, app): " + kNoObject, "input scope (start, tip): " + kNoObject}}),
    [](const testing::TestParamInfo<FieldCase>& param) { return param.param.name; });

using FieldCacheTest = ServiceTest;

TEST_F(FieldCacheTest, VerdictHoldsForTheContextUntilTheFocusMoves) {
    write_setting(store::kSuggestions, 0);
    HostContext& password = host.context();
    password.settings.app_caret = scopes({IS_PASSWORD});
    HostContext& other = host.add_context();
    ASSERT_EQ(host.activate(), S_OK);
    host.type("ab");
    // The field stops being a password field while the focus stays put. The next key is still
    // typed as English, because the kept verdict is used.
    host.context().settings.app_caret = kNone;
    host.type("c");
    EXPECT_EQ(host.text(), "abc") << "the verdict is kept even when the field changes";

    host.focus(other);
    host.type("ka");
    EXPECT_EQ(host.text(), "क") << "another context is examined afresh";
    // The scope was cleared above, so coming back finds an ordinary field: the new word is
    // composed after the three letters already there.
    host.focus(password);
    host.type("ka");
    EXPECT_EQ(host.text(), "abcक") << "the focus change reset the verdict";
    // The first key, then each focus change (the keys after it find its verdict).
    const auto messages = debug_log_messages();
    // The two prefixes differ: a check made for a key logs "field check: ", one made by a focus
    // change "field check at focus, ". One key and two focus changes therefore give 1 and 2.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.rfind("field check: ", 0) == 0; }),
              1);
    EXPECT_EQ(std::count_if(
                  messages.begin(), messages.end(),
                  [](const std::string& m) { return m.rfind("field check at focus, ", 0) == 0; }),
              2);
}

// A context whose keyboard is disabled, or an empty context, gets every key
// untouched, before any field check; once the compartment is cleared the
// context is typed in as usual.
TEST_F(FieldCacheTest, ContextThatKeepsTextServicesOutGetsItsKeysUntouched) {
    write_setting(store::kSuggestions, 0);
    ASSERT_EQ(host.activate(), S_OK);
    for (const GUID& guid : {GUID_COMPARTMENT_KEYBOARD_DISABLED, GUID_COMPARTMENT_EMPTYCONTEXT}) {
        SCOPED_TRACE(guid == GUID_COMPARTMENT_EMPTYCONTEXT ? "empty context" : "keyboard disabled");
        // A new context for each compartment, so neither the text nor a verdict from the first
        // round carries over into the second.
        HostContext& context = host.add_context();
        // Set before the focus moves there, so the context already keeps text services out when
        // the service first meets it.
        context.compartment(guid).set_number(1);
        host.focus(context);
        // The list of passed keys keeps growing over both rounds, so the check below counts from
        // here.
        const std::size_t passed_before = host.app_keys().size();
        host.type("ka");
        EXPECT_EQ(host.text(), "");
        EXPECT_EQ(context.compositions_started(), 0);
        EXPECT_EQ(host.app_keys().size(), passed_before + 2) << "both keys reached the document";

        // No focus change follows: the next key alone has to notice that the compartment was
        // cleared.
        context.compartment(guid).set_number(0);
        host.type("ka");
        EXPECT_EQ(host.text(), "क");
        EXPECT_TRUE(host.composition().has_value());
    }
    const auto messages = debug_log_messages();
    // One check for each of the two contexts, made by the first key after clearing. The keys typed
    // before that left no such line.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.rfind("field check: ", 0) == 0; }),
              2)
        << "a context that keeps text services out is not examined";
}

TEST_F(FieldCacheTest, KeyGoesToTheDocumentWhenNoEditCanRun) {
    write_setting(store::kSuggestions, 0);
    ASSERT_EQ(host.activate(), S_OK);
    // Fails after activation, so the service is running but can neither examine the field nor
    // change the text.
    calls().fail_every("ITfContext::RequestEditSession");
    // With no edit possible the key is not taken, and the document receives it exactly once.
    EXPECT_FALSE(host.press('K'));
    EXPECT_EQ(host.text(), "");
    ASSERT_EQ(host.app_keys().size(), 1u);
    const auto messages = debug_log_messages();
    // The prefix includes the error code, so this finds the check that failed and not one that
    // ended in ok.
    const auto check = std::find_if(messages.begin(), messages.end(), [](const std::string& m) {
        return m.rfind("field check: 0x80004005 ", 0) == 0;
    });
    ASSERT_NE(check, messages.end());
    // The suffix ", private: false" is 16 characters long, so the last 16 are compared and the
    // error's wording before them does not matter. A failed check does not mark the field private.
    EXPECT_EQ(check->substr(check->size() - 16), ", private: false");
}

}  // namespace
}  // namespace vantoli::tsf::host
