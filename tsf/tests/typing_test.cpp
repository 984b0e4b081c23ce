// SPDX-License-Identifier: GPL-3.0-or-later
// Typing in the three modes and switching between Nepali and English, through
// the real service in the test host.

#include "service_test.h"

#include "store/settings_store.h"
#include "win/utf16.h"

namespace vantoli::tsf::host {
namespace {

using TypingTest = ServiceTest;

TEST_F(TypingTest, RomanizedWordIsComposedUnderlinedAndCommittedBySpace) {
    ASSERT_EQ(host.activate(), S_OK);
    host.type("namaste");
    EXPECT_EQ(host.text(), "नमस्ते");
    const auto composition = host.composition();
    ASSERT_TRUE(composition.has_value());
    // Spans hold start and end offsets in UTF-16 units. The seven keys of "namaste" give six
    // units, and the space below makes seven.
    EXPECT_EQ(*composition, (Span{0, 6}));
    EXPECT_EQ(host.caret(), (Span{6, 6})) << "the caret stays at the end of the word";
    const auto runs = host.attribute_runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, *composition) << "the whole word and nothing else is underlined";
    EXPECT_EQ(runs[0].second, static_cast<LONG>(HostCategoryMgr::kFirstAtom));

    EXPECT_TRUE(host.press(VK_SPACE));
    EXPECT_EQ(host.text(), "नमस्ते ");
    EXPECT_FALSE(host.composition().has_value());
    EXPECT_TRUE(host.attribute_runs().empty());
    EXPECT_EQ(host.caret(), (Span{7, 7}));
    // The space came from the service itself and was not passed on as a key.
    EXPECT_TRUE(host.app_keys().empty());
}

TEST_F(TypingTest, EachKeyUpdatesTheComposition) {
    write_setting(store::kSuggestions, 0);
    ASSERT_EQ(host.activate(), S_OK);
    // Each step holds a key and the whole text after it. A consonant carries a halant until a
    // vowel follows: n gives न्, and the a after it gives न.
    const std::pair<char, const char*> steps[] = {
        {'n', "न्"},   {'a', "न"},    {'m', "नम्"},   {'a', "नम"},
        {'s', "नमस्"}, {'t', "नमस्त्"}, {'e', "नमस्ते"},
    };
    for (const auto& [key, shown] : steps) {
        host.type(std::string(1, key));
        EXPECT_EQ(host.text(), shown) << "after " << key;
        // The expected text is UTF-8, so it is converted to count UTF-16 units: न् is two, which
        // makes the span (0, 2).
        EXPECT_EQ(host.composition(), (Span{0, static_cast<LONG>(win::to_utf16(shown).size())}));
    }
    // Backspace takes back the last key typed, not the last character shown: without its e the
    // word reads as it did after t, with the halant back.
    host.press(VK_BACK);
    EXPECT_EQ(host.text(), "नमस्त्");
    host.press(VK_ESCAPE);
    EXPECT_EQ(host.text(), "नमस्त्") << "Escape commits what was typed";
    EXPECT_FALSE(host.composition().has_value());
    // This n starts a new word behind the committed one, so taking it back leaves the committed
    // text as it was.
    host.type("n");
    host.press(VK_BACK);
    EXPECT_EQ(host.text(), "नमस्त्") << "Backspace of the only key ends the word with nothing";
    EXPECT_FALSE(host.composition().has_value());
    EXPECT_FALSE(host.press(VK_BACK)) << "with nothing typed Backspace is the document's";
}

TEST_F(TypingTest, TraditionalKeysCommitAtOnce) {
    // Mode 1 selects the Traditional layout and mode 2, used in the next test, Preeti.
    write_setting(store::kMode, 1);
    ASSERT_EQ(host.activate(), S_OK);
    host.type("k");
    EXPECT_EQ(host.text(), "प");
    host.type("K");
    EXPECT_EQ(host.text(), "पफ");
    host.type(" ");
    EXPECT_EQ(host.text(), "पफ ");
    EXPECT_FALSE(host.composition().has_value()) << "nothing is ever composed";
    EXPECT_TRUE(host.attribute_runs().empty());
    EXPECT_FALSE(host.press(VK_RETURN)) << "Enter with nothing composed is the document's";
    EXPECT_EQ(host.text(), "पफ ");
}

TEST_F(TypingTest, PreetiWordsAreComposedAndConverted) {
    write_setting(store::kMode, 2);
    ASSERT_EQ(host.activate(), S_OK);
    host.type("s");
    EXPECT_EQ(host.text(), "क");
    host.type("f");
    EXPECT_EQ(host.text(), "का");
    // The letter क and its vowel sign are two units of one composition.
    EXPECT_EQ(host.composition(), (Span{0, 2}));
    EXPECT_EQ(host.attribute_runs().size(), 1u);
    host.type("1");
    EXPECT_EQ(host.text(), "काज्ञ") << "digits are Preeti word keys";
    host.type(" ");
    EXPECT_EQ(host.text(), "काज्ञ ");
    EXPECT_FALSE(host.composition().has_value());
}

TEST_F(TypingTest, SwitchCommitsTheWordThenTogglesEnglish) {
    write_setting(store::kSuggestions, 0);
    ASSERT_EQ(host.activate(), S_OK);
    // Asserted, so that the entry read on the next line exists.
    ASSERT_EQ(host.thread_manager().preserved().size(), 1u);
    EXPECT_EQ(host.thread_manager().preserved()[0].description,
              L"Switch between Nepali and English");
    host.type("nam");
    // The compartment holds 1 for Nepali and 0 for English.
    EXPECT_EQ(host.open_close(), 1);
    EXPECT_TRUE(host.press('G', Keys{.ctrl = true}));
    EXPECT_EQ(host.text(), "नम्");
    EXPECT_FALSE(host.composition().has_value()) << "the word was committed before the switch";
    EXPECT_EQ(host.open_close(), 0);

    host.type("Ab");
    EXPECT_EQ(host.text(), "नम्Ab") << "English types the US keyboard's characters";
    EXPECT_FALSE(host.composition().has_value());
    EXPECT_TRUE(host.app_keys().empty()) << "the service inserts English characters itself";

    EXPECT_TRUE(host.press('G', Keys{.ctrl = true}));
    EXPECT_EQ(host.open_close(), 1);
    host.type("ka");
    EXPECT_EQ(host.text(), "नम्Abक");
    // The committed नम् takes three units and Ab two, so the new word starts at offset 5.
    EXPECT_EQ(host.composition(), (Span{5, 6}));
}

TEST_F(TypingTest, ActivationTurnsNepaliOnAndAnEmptyCompartmentCountsAsOn) {
    write_setting(store::kSuggestions, 0);
    // Closed beforehand, so the 1 read after activation can only have been set by the activation.
    host.set_open_close(0);
    ASSERT_EQ(host.activate(), S_OK);
    EXPECT_EQ(host.open_close(), 1) << "every activation starts in Nepali";
    // nullopt leaves the compartment without a value, and typing must still compose Nepali.
    host.set_open_close(std::nullopt);
    host.type("ka");
    EXPECT_EQ(host.text(), "क");
    // The change comes in the middle of a word: the space and x that follow are typed as English,
    // and क stays in the text.
    host.set_open_close(0);
    host.type(" x");
    EXPECT_EQ(host.text(), "क x") << "a compartment changed by someone else is read afresh";
}

TEST_F(TypingTest, TestingAKeyChangesNothing) {
    write_setting(store::kSuggestions, 0);
    ASSERT_EQ(host.activate(), S_OK);
    host.type("n");
    // The sink is called directly, so a key can be tested without being pressed. The ComPtr holds
    // its own reference meanwhile.
    const auto sink = ComPtr<ITfKeyEventSink>::copy(host.thread_manager().key_sink());
    ASSERT_TRUE(sink);
    // Asked twice with the same key: if the first test altered the word, the second answer or the
    // text checked below could differ.
    for (int i = 0; i < 2; ++i) {
        // Starts at the opposite of the expected answer, here and for the other flags, so the
        // check fails if the service does not write it.
        BOOL eaten = FALSE;
        ASSERT_EQ(sink->OnTestKeyDown(&host.context(), 'A', 0, &eaten), S_OK);
        EXPECT_TRUE(eaten);
        BOOL up_eaten = TRUE;
        EXPECT_EQ(sink->OnTestKeyUp(&host.context(), 'A', 0, &up_eaten), S_OK);
        EXPECT_FALSE(up_eaten) << "key releases are never taken";
    }
    EXPECT_EQ(host.text(), "न्");
    // A real A now gives न from the single n, so neither of the tested keys was added to the word.
    host.type("a");
    EXPECT_EQ(host.text(), "न");
    BOOL eaten = TRUE;
    EXPECT_EQ(sink->OnTestKeyDown(&host.context(), VK_SHIFT, 0, &eaten), S_OK);
    EXPECT_FALSE(eaten) << "modifier keys alone are the document's";
}

TEST_F(TypingTest, FocusChangeCommitsAndReadsTheSettingsAgain) {
    write_setting(store::kSuggestions, 0);
    ASSERT_EQ(host.activate(), S_OK);
    host.type("nam");
    // Changed while a word is open: the new mode must not touch that word, only what is typed
    // after the focus change.
    write_setting(store::kMode, 1);
    // Focus goes to the same context again, which is enough to commit the word and read the
    // settings.
    host.focus(host.context());
    EXPECT_EQ(host.text(), "नम्") << "the word is committed at the focus change";
    EXPECT_FALSE(host.composition().has_value());
    host.type("k");
    // In the Traditional layout k gives प.
    EXPECT_EQ(host.text(), "नम्प") << "the Traditional layout is used after the focus change";
}

TEST_F(TypingTest, DeactivationCommitsAndUndoesActivation) {
    write_setting(store::kSuggestions, 0);
    ASSERT_EQ(host.activate(), S_OK);
    EXPECT_TRUE(host.thread_manager().key_sink_foreground());
    EXPECT_NE(host.thread_manager().event_sink(), nullptr);
    host.type("nam");
    // Called with a word still open, which has to be committed before the sinks and the preserved
    // key are removed.
    host.deactivate();
    EXPECT_EQ(host.text(), "नम्");
    EXPECT_FALSE(host.composition().has_value());
    EXPECT_EQ(host.thread_manager().key_sink(), nullptr);
    EXPECT_EQ(host.thread_manager().event_sink(), nullptr);
    EXPECT_TRUE(host.thread_manager().preserved().empty());

    ASSERT_EQ(host.activate(), S_OK) << "the same object activates again";
    host.type("ka");
    EXPECT_EQ(host.text(), "नम्क");
}

TEST_F(TypingTest, FailedAdviceUndoesTheWholeActivation) {
    // Every AdviseSink call fails, so activation stops partway and has to take back the steps it
    // had already done.
    calls().fail_every("ITfSource::AdviseSink");
    EXPECT_EQ(host.activate(), E_FAIL);
    EXPECT_EQ(host.thread_manager().key_sink(), nullptr);
    EXPECT_TRUE(host.thread_manager().preserved().empty());
    EXPECT_FALSE(host.press('K')) << "the service takes no keys";
}

TEST_F(TypingTest, ActivatingAgainReplacesTheThreadManager) {
    ASSERT_EQ(host.activate(), S_OK);
    auto other = make_host<HostThreadMgr>();
    // Release returns the count that remains, so this pair reads an object's reference count and
    // leaves it unchanged.
    const auto references = [](IUnknown* object) {
        object->AddRef();
        return object->Release();
    };
    ITfThreadMgr* first = &host.thread_manager();
    const ULONG before = references(first);
    {
        Calls::ServiceScope scope(calls());
        // There is no Deactivate in between: the second activation itself has to let go of the
        // first thread manager.
        EXPECT_EQ(host.service()->ActivateEx(other.get(), kClientId, 0), S_OK);
    }
    // One less, not merely fewer: the count must fall by a single reference, the one the service
    // held.
    EXPECT_EQ(references(first), before - 1) << "the old thread manager was released";
    // A null thread manager is refused with E_POINTER.
    EXPECT_EQ(host.service()->ActivateEx(nullptr, kClientId, 0), E_POINTER);
    {
        Calls::ServiceScope scope(calls());
        // The service lets go of the second manager before that one is shut down.
        host.service()->Deactivate();
    }
    other->shutdown();
}

}  // namespace
}  // namespace vantoli::tsf::host
