/*
 * Checks how border images give frame thickness and how that thickness lays out a skinned window.
 * It covers the border, title, menu and client rectangles, and the outer size for a client size
 * and back.
 */
#include "skin/rules/frame_metrics.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

// Left 8 / 2 = 4 and right 5 / 1 = 5 are widths over frame counts, while top 56 / 2 = 28 and
// bottom 12 / 3 = 4 are heights over frame counts.
TEST(FrameMetricsTest, ThicknessIsOneFrameOfEachBorderImage) {
    // Left and right frames lie side by side, top and bottom frames are stacked.
    const FrameThickness t = ComputeFrameThickness({8, 40, 2}, {60, 56, 2}, {5, 40, 1}, {60, 12, 3},
                                                   FrameKind::Sizeable);
    EXPECT_EQ(t, (FrameThickness{4, 28, 5, 4}));
}

TEST(FrameMetricsTest, EmptyImageZeroFrameCountAndFramelessWindow) {
    const BorderImageSize empty{0, 0, 1};
    const BorderImageSize zeroCount{6, 30, 0};
    // An empty image gives 0, and a frame count of 0 is taken as one frame, so the top is 30 and
    // the right 6.
    EXPECT_EQ(ComputeFrameThickness(empty, zeroCount, zeroCount, empty, FrameKind::Fixed),
              (FrameThickness{0, 30, 6, 0}));
    EXPECT_EQ(
        ComputeFrameThickness({8, 8, 2}, {8, 8, 2}, {8, 8, 2}, {8, 8, 2}, FrameKind::Frameless),
        FrameThickness{});
}

TEST(FrameMetricsTest, FrameKindFromWindowFacts) {
    EXPECT_EQ(DecideFrameKind({true, true, true}), FrameKind::Frameless);
    EXPECT_EQ(DecideFrameKind({false, true, true}), FrameKind::Sizeable);
    EXPECT_EQ(DecideFrameKind({false, false, true}), FrameKind::DialogFrame);
    EXPECT_EQ(DecideFrameKind({false, false, false}), FrameKind::Fixed);
}

TEST(FrameMetricsTest, InactiveWindowUsesFrameTwoOnlyOfTwoFrameBorders) {
    EXPECT_EQ(BorderFrame(true, 2), 1);
    EXPECT_EQ(BorderFrame(false, 2), 2);
    EXPECT_EQ(BorderFrame(false, 1), 1);
    EXPECT_EQ(BorderFrame(false, 0), 1);
}

TEST(FrameMetricsTest, OnlyStretchOneStretches) {
    EXPECT_FALSE(BorderTiles(1));
    EXPECT_TRUE(BorderTiles(0));
    EXPECT_TRUE(BorderTiles(2));
}

TEST(FrameMetricsTest, LayoutOfBordersTitleMenuAndClient) {
    // The side borders span the full height. The title, the 20-pixel menu bar and the client lie
    // between them, stacked at 0, 28 and 48, with the client ending at the bottom border at 670.
    const FrameParts l = LayOutFrameParts({988, 676}, {4, 28, 5, 6}, 20);
    EXPECT_EQ(l.left, (WinRect{0, 0, 4, 676}));
    EXPECT_EQ(l.right, (WinRect{983, 0, 988, 676}));
    EXPECT_EQ(l.bottom, (WinRect{4, 670, 983, 676}));
    EXPECT_EQ(l.title, (WinRect{4, 0, 983, 28}));
    EXPECT_EQ(l.menuBar, (WinRect{4, 28, 983, 48}));
    EXPECT_EQ(l.client, (WinRect{4, 48, 983, 670}));
}

TEST(FrameMetricsTest, FittingAndUnskinningAreInverse) {
    const FrameThickness t{4, 28, 5, 6};
    // 309 = 300 + 4 + 5 and 254 = 200 + 28 + 20 + 6.
    const WinSize fitted = FittedWindowSize({300, 200}, t, 20);
    EXPECT_EQ(fitted, (WinSize{309, 254}));
    // Without a frame of the window system's own the client size comes back.
    EXPECT_EQ(UnskinnedWindowSize(fitted, t, 20, {0, 0}), (WinSize{300, 200}));
    // A window-system frame of 8 by 30 is added back onto the client size.
    EXPECT_EQ(UnskinnedWindowSize(fitted, t, 20, {8, 30}), (WinSize{308, 230}));
}

} // namespace
} // namespace vellumo::skin
