// SPDX-License-Identifier: GPL-3.0-or-later
#include "notify/notice_layout.h"

#include <gtest/gtest.h>

namespace vantoli::notify {
namespace {

// Checks the notice's rectangle and its controls' places against worked numbers at several dpi
// values. The window's size, its margin and its hold on the bottom right corner are tested apart
// from the scaling of a single control.
TEST(NoticeRect, ScalesWithDpiInTheWorkAreaCorner) {
    struct Case {
        unsigned dpi;
        int width, height, margin;
    };
    const RECT work{0, 0, 1920, 1040};
    // Division rounds down: at 120 dpi the height is 230 * 120 / 96 = 287.5, so 287.
    for (const Case& c : {Case{96, 436, 230, 16}, Case{120, 545, 287, 20}, Case{144, 654, 345, 24},
                          Case{192, 872, 460, 32}}) {
        const RECT r = notice_rect(work, c.dpi);
        EXPECT_EQ(r.right - r.left, c.width) << c.dpi;
        EXPECT_EQ(r.bottom - r.top, c.height) << c.dpi;
        EXPECT_EQ(work.right - r.right, c.margin) << c.dpi;
        EXPECT_EQ(work.bottom - r.bottom, c.margin) << c.dpi;
    }
    // A work area that does not start at the origin (a task bar on the left or top).
    const RECT shifted = notice_rect(RECT{100, 50, 1380, 1000}, 96);
    EXPECT_EQ(shifted.right, 1380 - 16);
    EXPECT_EQ(shifted.bottom, 1000 - 16);
}

TEST(NoticeControls, ScaleAtOneAndAHalfTimes) {
    const ControlPlace& later = kControls.back();
    EXPECT_EQ(later.id, kLaterId);
    EXPECT_EQ(scaled(later.rect.left, 144), 438);
    EXPECT_EQ(scaled(later.rect.top, 144), 186);
    // right and bottom hold a width and a height here: 112 * 144 / 96 = 168.
    EXPECT_EQ(scaled(later.rect.right, 144), 168);
    EXPECT_EQ(scaled(later.rect.bottom, 144), 48);
}

}  // namespace
}  // namespace vantoli::notify
