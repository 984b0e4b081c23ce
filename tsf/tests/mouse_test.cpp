// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse hook: a click on a candidate row picks it, clicks on the candidate
// window go no further, and a click elsewhere commits the word, forgets what
// was before it and then reaches the application once. Clicks go through Wine's input queue.

#include "service_test.h"

#include <cmath>

namespace vantoli::tsf::host {
namespace {

int at_scale(int n) {
    return static_cast<int>(std::lround(n * screen_dpi() / 96.0));
}

class MouseTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        document = host.open_window();
        ASSERT_EQ(host.activate(), S_OK);
    }
    HWND candidates() const { return find_window(L"VantoliCandidates"); }
    // A point on row `row` (from 0) of the candidate window, or in its header.
    POINT on_row(int row) const {
        const RECT rect = window_rect(candidates());
        return {rect.left + 60, rect.top + at_scale(26) + row * at_scale(36) + at_scale(18)};
    }
    // A point in the document window, clear of the candidate window.
    POINT in_document() const {
        RECT client{};
        GetClientRect(document, &client);
        POINT point{client.right - 20, client.bottom - 20};
        ClientToScreen(document, &point);
        return point;
    }
    int clicks(UINT message) const {
        int count = 0;
        for (const AppClick& click : host.app_clicks())
            count += click.message == message ? 1 : 0;
        return count;
    }

    HWND document = nullptr;
};

TEST_F(MouseTest, ClickOnTheSecondRowPicksIt) {
    host.type("ma");
    ASSERT_NE(candidates(), nullptr);
    host.click(on_row(1));
    EXPECT_EQ(host.text(), "मा");
    EXPECT_FALSE(host.composition().has_value());
    EXPECT_FALSE(IsWindowVisible(candidates()));
    EXPECT_EQ(clicks(WM_LBUTTONDOWN), 0) << "the click is not passed on";
    EXPECT_EQ(GetForegroundWindow(), document) << "the candidate window was not activated";
}

TEST_F(MouseTest, RowsFollowTheScale) {
    host.type("ma");
    ASSERT_NE(candidates(), nullptr);
    const RECT rect = window_rect(candidates());
    // The first pixel row of the third entry: 26 + 2 × 36 below the top at 96 dpi.
    host.click({rect.left + 60, rect.top + at_scale(26) + 2 * at_scale(36)});
    EXPECT_EQ(host.text(), "न");
}

TEST_F(MouseTest, HeaderAndOtherButtonsOnTheWindowDoNothing) {
    host.type("ma");
    ASSERT_NE(candidates(), nullptr);
    const RECT rect = window_rect(candidates());
    host.click({rect.left + 60, rect.top + at_scale(26) - 2});
    host.click(on_row(1), MouseButton::Right);
    EXPECT_EQ(host.text(), "म") << "still composing";
    EXPECT_TRUE(host.composition().has_value());
    EXPECT_TRUE(IsWindowVisible(candidates()));
    EXPECT_TRUE(host.app_clicks().empty());
}

TEST_F(MouseTest, ClickElsewhereCommitsAndArrivesOnce) {
    host.type("ma");
    host.click(in_document(), MouseButton::Left, true);
    EXPECT_EQ(host.text(), "म");
    EXPECT_FALSE(host.composition().has_value());
    ASSERT_EQ(clicks(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(clicks(WM_LBUTTONUP), 1) << "the real release arrives later";
    EXPECT_EQ(host.app_clicks()[0].text, "म") << "the word was committed first";
}

TEST_F(MouseTest, QuickClickElsewhereIsReplayedWhole) {
    host.type("ma");
    host.click(in_document(), MouseButton::Right);
    EXPECT_EQ(host.text(), "म");
    EXPECT_EQ(clicks(WM_RBUTTONDOWN), 1);
}

TEST_F(MouseTest, TitleBarClickCommitsAndGoesOnAtOnce) {
    host.type("ma");
    POINT title{300, kTitleBand / 2};
    ClientToScreen(document, &title);
    host.click(title);
    EXPECT_EQ(host.text(), "म");
    EXPECT_EQ(clicks(WM_NCLBUTTONDOWN), 1) << "passed on, not replayed";
    EXPECT_EQ(clicks(WM_LBUTTONDOWN), 0);
}

// The click may move the caret: a number committed before it no longer
// makes "jana" जना (persons) in place of जान, in a document that keeps its text.
TEST_F(MouseTest, AClickForgetsWhatWasCommittedBeforeIt) {
    calls().fail_every("ITfRange::ShiftStart");
    host.type("4 jana ");
    EXPECT_EQ(host.text(), "४ जना ");
    host.type("4 ");
    host.click(in_document());
    host.type("jana ");
    EXPECT_EQ(host.text(), "४ जना ४ जान ") << "a click while not typing";
    host.type("4");
    host.click(in_document());
    host.type("jana ");
    EXPECT_EQ(host.text(), "४ जना ४ जान ४जान ") << "a click that commits the word";
}

TEST_F(MouseTest, ClickWhileNotTypingGoesToTheApplication) {
    host.click(in_document());
    EXPECT_EQ(clicks(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(host.text(), "");
}

}  // namespace
}  // namespace vantoli::tsf::host
