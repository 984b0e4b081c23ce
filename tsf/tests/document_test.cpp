// SPDX-License-Identifier: GPL-3.0-or-later
// Documents that behave differently: refused compositions and synchronous
// edits, a caret moved by the application, compositions ended by the document,
// and calls back into the service while one of its calls is in progress.

#include "service_test.h"

#include "store/settings_store.h"

#include <algorithm>

namespace vantoli::tsf::host {
namespace {

// Runs the service against documents that refuse requests, move the caret or end a composition
// themselves, and checks the text, the open composition and the keys passed on to the application.
// Each test changes the context's settings or selection at a chosen moment between keys, and that
// moment decides which path the service takes. Suggestions are switched off in SetUp, before any
// activation. Where the text alone cannot show which path was taken, the debug log is consulted.
class DocumentTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        write_setting(store::kSuggestions, 0);
    }

    // Compares whole messages, so a message that merely contains the given text does not count.
    static bool logged(std::string_view message) {
        const auto messages = debug_log_messages();
        return std::find(messages.begin(), messages.end(), message) != messages.end();
    }
};

TEST_F(DocumentTest, RefusedCompositionStandsAsideUntilTheFocusMoves) {
    host.context().settings.refuse_composition = true;
    ASSERT_EQ(host.activate(), S_OK);
    EXPECT_TRUE(host.press('N')) << "the refused key is taken and replayed";
    EXPECT_EQ(host.text(), "");
    EXPECT_TRUE(logged("document refused a composition: standing aside"));
    EXPECT_FALSE(host.press('A')) << "later keys go straight to the document";
    EXPECT_FALSE(host.press('M'));
    // A and M are the two keys passed on. The replayed N is not among them, so the first entry is
    // A.
    ASSERT_EQ(host.app_keys().size(), 2u);
    EXPECT_EQ(host.app_keys()[0].key, static_cast<UINT>('A'));
    EXPECT_EQ(host.context().compositions_started(), 0);

    host.context().settings.refuse_composition = false;
    host.focus(host.context());
    host.type("ka");
    EXPECT_EQ(host.text(), "क") << "a focus change ends standing aside";
}

TEST_F(DocumentTest, RefusedSynchronousCommitIsMadeOnceWhenTheDocumentAllows) {
    ASSERT_EQ(host.activate(), S_OK);
    host.type("nam");
    // Set after the word is typed: its keys need synchronous edits themselves, and the refusal is
    // meant for the commit alone.
    host.context().settings.refuse_sync = true;
    EXPECT_TRUE(host.press('G', Keys{.ctrl = true}));
    EXPECT_TRUE(logged("sync commit refused; committing when the document allows"));
    EXPECT_EQ(host.text(), "नम्");
    EXPECT_FALSE(host.composition().has_value());
    // Nothing is left queued, so the postponed commit has already run and cannot insert the word a
    // second time.
    EXPECT_EQ(host.context().waiting_edits(), 0u);
}

TEST_F(DocumentTest, RefusedSynchronousCommitAtDeactivation) {
    ASSERT_EQ(host.activate(), S_OK);
    host.type("ka");
    host.context().settings.refuse_sync = true;
    host.deactivate();
    EXPECT_TRUE(logged("sync commit refused; committing when the document allows"));
    EXPECT_EQ(host.text(), "क");
    EXPECT_FALSE(host.composition().has_value());
}

TEST_F(DocumentTest, RefusedKeySessionLeavesTheKeyToTheDocument) {
    ASSERT_EQ(host.activate(), S_OK);
    // Here the refusal comes before the first key. No edit can run for it, so the key is not taken
    // and reaches the application once.
    host.context().settings.refuse_sync = true;
    EXPECT_FALSE(host.press('K'));
    EXPECT_EQ(host.text(), "");
    EXPECT_EQ(host.app_keys().size(), 1u);
}

TEST_F(DocumentTest, CaretMovedAwayEndsTheOldCompositionWhereItStands) {
    ASSERT_EQ(host.activate(), S_OK);
    host.type("nam");
    host.context().document().set_selection({0, 0});
    host.type("ka");
    EXPECT_EQ(host.text(), "कनम्") << "the old word stays as it was, nothing is committed again";
    // The new word sits in front of the old one and is one UTF-16 unit long, so the composition
    // covers 0 to 1 and leaves out the three units of the old word.
    EXPECT_EQ(host.composition(), (Span{0, 1}));
    const auto runs = host.attribute_runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, (Span{0, 1})) << "only the new word is underlined";
    EXPECT_EQ(host.context().compositions_started(), 2);
}

TEST_F(DocumentTest, SelectedTextOrNoSelectionEndsTheOldComposition) {
    ASSERT_EQ(host.activate(), S_OK);
    host.type("ka");
    // A selection that is not empty is no caret after the word, although it lies within the
    // composition's text, so the next key starts a new composition.
    host.context().document().set_selection({0, 1});
    host.type("s");
    EXPECT_EQ(host.text(), "स्") << "the new word replaces the selection";
    host.context().document().set_has_selection(false);
    host.type("n");
    // One composition each for ka, for s over the selection, and for n when there is no selection.
    EXPECT_EQ(host.context().compositions_started(), 3);
}

TEST_F(DocumentTest, CompositionEndedByTheDocument) {
    ASSERT_EQ(host.activate(), S_OK);
    host.type("nam");
    host.terminate_composition();
    EXPECT_EQ(host.text(), "नम्");
    EXPECT_FALSE(host.composition().has_value());
    EXPECT_TRUE(host.press(VK_SPACE)) << "the buffer is empty: Space is typed as itself";
    EXPECT_EQ(host.text(), "नम् ");
    host.type("ka");
    EXPECT_EQ(host.text(), "नम् क");
    // The committed word takes three units and the space one, so the new word begins at 4.
    EXPECT_EQ(host.composition(), (Span{4, 5}));
}

TEST_F(DocumentTest, CallsBackIntoTheServiceFindTheirFieldsTaken) {
    ASSERT_EQ(host.activate(), S_OK);
    // Holds its own reference to the sink, so the callback can call it directly, as the framework
    // would.
    const auto sink = ComPtr<ITfKeyEventSink>::copy(host.thread_manager().key_sink());
    host.type("na");
    // While the key's edit changes the text, the framework asks about another key.
    BOOL nested_eaten = TRUE;
    calls().on_next("ITfRange::SetText",
                    [&] { sink->OnTestKeyDown(&host.context(), 'K', 0, &nested_eaten); });
    host.type("m");
    EXPECT_FALSE(nested_eaten) << "the engine is in use: the nested key is not taken";
    EXPECT_EQ(host.text(), "नम्");

    // A focus change arriving inside the edit finds nothing to commit.
    calls().on_next("ITfRange::SetText", [&] { host.focus(host.context()); });
    host.type("a");
    EXPECT_EQ(host.text(), "नम");
    // The vowel removes the trailing sign, so the word shrinks from three units to two, and it is
    // still open: the nested focus change did not commit it.
    EXPECT_EQ(host.composition(), (Span{0, 2}));

    // Activation while activation is in progress.
    host.deactivate();
    // Starts as S_OK, so E_UNEXPECTED shows both that the nested activation ran and that it was
    // turned away. The outer activation still succeeds.
    HRESULT nested = S_OK;
    calls().on_next("ITfKeystrokeMgr::AdviseKeyEventSink", [&] {
        nested = host.service()->ActivateEx(&host.thread_manager(), kClientId, 0);
    });
    EXPECT_EQ(host.activate(), S_OK);
    EXPECT_EQ(nested, E_UNEXPECTED);
}

}  // namespace
}  // namespace vantoli::tsf::host
