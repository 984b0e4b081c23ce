// SPDX-License-Identifier: GPL-3.0-or-later
// Keys the service takes but that must still reach the document are put back
// into the input stream: a focused window of the host receives each once,
// after the edit the service made.

#include "service_test.h"

#include "store/settings_store.h"

#include <vector>

namespace vantoli::tsf::host {
namespace {

// Suggestions are off, so the tests see only the keys and the committed text. Each test types a
// word, presses a key that press() reports as taken, then checks what the host's window got back
// through the input stream.
class ReplayTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Written before activate(), because the service reads its settings on activation and on a
        // focus change.
        write_setting(store::kSuggestions, 0);
        host.open_window();
        ASSERT_EQ(host.activate(), S_OK);
    }

    struct Seen {
        UINT key;
        bool down;
        bool operator==(const Seen&) const = default;
    };
    // Handles the host's messages first, since a key put back into the input stream is not
    // delivered during press(). Tests that read host.app_keys() themselves do so after this call.
    std::vector<Seen> seen() {
        host.pump(400);
        std::vector<Seen> keys;
        for (const AppKey& key : host.app_keys())
            keys.push_back({key.key, key.down});
        return keys;
    }
};

TEST_F(ReplayTest, EnterArrivesOnceAfterTheCommittedWord) {
    host.type("nam");
    EXPECT_TRUE(host.press(VK_RETURN));
    EXPECT_EQ(host.text(), "नम्");
    // The whole list is compared, so a second Enter or a missing release fails as well.
    EXPECT_EQ(seen(), (std::vector<Seen>{{VK_RETURN, true}, {VK_RETURN, false}}));
    EXPECT_EQ(host.app_keys()[0].text, "नम्") << "the document has the word when Enter arrives";
}

TEST_F(ReplayTest, ReleasedModifierIsPressedAroundTheKeyAgain) {
    host.type("nam");
    EXPECT_TRUE(host.press('C', Keys{.ctrl = true}));
    EXPECT_EQ(host.text(), "नम्");
    EXPECT_EQ(seen(), (std::vector<Seen>{
                          {VK_CONTROL, true}, {'C', true}, {'C', false}, {VK_CONTROL, false}}));
    // Entry 0 is Control going down, so entry 1 is the C press.
    EXPECT_EQ(host.app_keys()[1].text, "नम्");
}

TEST_F(ReplayTest, ShiftedKeyAfterShiftWasReleased) {
    host.type("ka");
    EXPECT_TRUE(host.press(VK_TAB, Keys{.shift = true}));
    EXPECT_EQ(seen(), (std::vector<Seen>{
                          {VK_SHIFT, true}, {VK_TAB, true}, {VK_TAB, false}, {VK_SHIFT, false}}));
}

TEST_F(ReplayTest, ExtendedKeyKeepsItsFlag) {
    host.type("ka");
    EXPECT_TRUE(host.press(VK_LEFT, Keys{.extended = true}));
    EXPECT_EQ(host.text(), "क");
    // Asserted, because the loop below would pass on an empty list.
    ASSERT_EQ(seen(), (std::vector<Seen>{{VK_LEFT, true}, {VK_LEFT, false}}));
    // Bit 24 of a key message's lParam is the extended-key flag, which tells the arrow keys from
    // those of the numeric pad.
    for (const AppKey& key : host.app_keys())
        EXPECT_NE(static_cast<ULONG_PTR>(key.data) & (1u << 24), 0u) << "extended on down and up";
}

TEST_F(ReplayTest, KeyRefusedByTheDocumentIsNotLost) {
    // SetUp has already activated the service, so it is let go and the host reset before the
    // refusal is set and a new activation made.
    host.release_all();
    host.reset();
    host.context().settings.refuse_composition = true;
    ASSERT_EQ(host.activate(), S_OK);
    EXPECT_TRUE(host.press('N'));
    EXPECT_EQ(seen(), (std::vector<Seen>{{'N', true}, {'N', false}}));
    EXPECT_EQ(host.text(), "");
}

}  // namespace
}  // namespace vantoli::tsf::host
