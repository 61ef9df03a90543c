/*
 * Tests the scroll bar arithmetic, including MulDiv rounding and turning slider values into
 * ScrollInfo. It also covers placing the bars inside a frame, sizing and placing the thumb, arrow
 * length, hit testing along a bar, the frame indexes used for pressed parts, and the position a
 * thumb drag gives. kExtent is the bar thickness and the arrow length, so a 216-pixel bar leaves a
 * 184-pixel track (216 - 2 x 16). kDefaultThumb is the thumb used when there is no page, and
 * kMinimumThumb is the shortest thumb allowed.
 */
#include "skin/rules/scroll_geometry.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

constexpr int kExtent = 16;
constexpr int kDefaultThumb = 16;
constexpr int kMinimumThumb = 8;

// 100 x 184 / 999 is 18.42, which rounds to 18. ±1.5 rounds away from zero to ±2. A zero divisor
// returns -1. The last case has an intermediate of 6e9, beyond 32 bits, yet still gives 1.5e9.
TEST(MulDivTest, RoundsHalfAwayFromZeroAndRefusesZero) {
    EXPECT_EQ(MulDiv(100, 184, 999), 18);
    EXPECT_EQ(MulDiv(1, 3, 2), 2);
    EXPECT_EQ(MulDiv(-1, 3, 2), -2);
    EXPECT_EQ(MulDiv(5, 7, 0), -1);
    EXPECT_EQ(MulDiv(2000000000, 3, 4), 1500000000); // no overflow in between
}

// The ScrollInfo maximum is the slider maximum plus the page minus one (900 + 100 - 1 = 999); with
// a page of 0 the maximum stays 50.
TEST(ScrollInfoTest, QtMaximumIsTheLastPosition) {
    EXPECT_EQ(ScrollInfoFromSlider(0, 900, 100, 450), (ScrollInfo{0, 999, 100, 450}));
    EXPECT_EQ(ScrollInfoFromSlider(5, 50, 0, 7), (ScrollInfo{5, 50, 0, 7}));
}

TEST(BarRectsTest, BarsInsideTheFrameEdge) {
    // A 200 x 150 control with a 2-pixel frame and 16-pixel bars.
    const ScrollBarRects vertical = BarRects({200, 150}, {180, 146}, kExtent, true, false, false);
    EXPECT_EQ(vertical.vertical, (WinRect{182, 2, 198, 148}));
    EXPECT_EQ(vertical.horizontal, WinRect{});
    EXPECT_EQ(vertical.corner, WinRect{});

    const ScrollBarRects both = BarRects({200, 150}, {180, 130}, kExtent, true, true, false);
    EXPECT_EQ(both.vertical, (WinRect{182, 2, 198, 132}));
    EXPECT_EQ(both.horizontal, (WinRect{2, 132, 182, 148}));
    EXPECT_EQ(both.corner, (WinRect{182, 132, 198, 148}));

    const ScrollBarRects horizontal = BarRects({200, 150}, {196, 130}, kExtent, false, true, false);
    EXPECT_EQ(horizontal.horizontal, (WinRect{2, 132, 198, 148}));

    const ScrollBarRects left = BarRects({200, 150}, {180, 130}, kExtent, true, true, true);
    EXPECT_EQ(left.vertical, (WinRect{2, 2, 18, 132}));
    EXPECT_EQ(left.horizontal, (WinRect{18, 132, 198, 148}));
    EXPECT_EQ(left.corner, (WinRect{2, 132, 18, 148}));
}

struct ThumbCase {
    const char* name;
    int length;
    ScrollInfo info;
    ThumbGeometry expected;
};

// Thumb length is track x page / (max - min + 1), and position is (track - thumb) x (pos - min) /
// (max - min - page + 1). For example, 184 x 100 / 1000 rounds to 18, and 166 x 450 / 900 = 83.
// Without a page the default 16 is used, giving 168 x 50 / 100 = 84. A tiny page is raised to 8.
// An oversized page is capped at the whole 84-pixel track. A position past the end stays at 166.
TEST(ComputeThumbTest, SizeAndPosition) {
    const ThumbCase cases[] = {
        // The page equals the range: a thumb one pixel shorter than the track, at its start.
        {"page equals range", 116, {0, 100, 100, 30}, {84, 83, 0}},
        {"proportional", 216, {0, 999, 100, 450}, {184, 18, 83}},
        {"at the end", 216, {0, 999, 100, 900}, {184, 18, 166}},
        {"offset minimum", 216, {10, 1009, 100, 460}, {184, 18, 83}},
        {"no page: default thumb", 216, {0, 100, 0, 50}, {184, 16, 84}},
        {"tiny page: minimum thumb", 216, {0, 10000, 1, 0}, {184, 8, 0}},
        {"page beyond range: whole track", 116, {0, 100, 500, 0}, {84, 84, 0}},
        {"position beyond the end is kept on the track", 216, {0, 999, 100, 5000}, {184, 18, 166}},
    };
    for (const ThumbCase& c : cases) {
        EXPECT_EQ(ComputeThumb({}, c.length, kExtent, c.info, kDefaultThumb, kMinimumThumb),
                  c.expected)
            << c.name;
    }
}

// An empty range keeps the previous thumb length and position (30 and 12); only the track length
// is refreshed to 184.
TEST(ComputeThumbTest, EmptyRangeKeepsTheThumb) {
    const ThumbGeometry previous{100, 30, 12};
    EXPECT_EQ(ComputeThumb(previous, 216, kExtent, {0, 0, 0, 0}, kDefaultThumb, kMinimumThumb),
              (ThumbGeometry{184, 30, 12}));
}

// A bar shorter than two arrows gives each arrow half of it, rounded down, so 31 gives 15.
TEST(ArrowLengthTest, HalfTheBarWhenShorterThanTwoArrows) {
    EXPECT_EQ(ArrowLength(30, 16), 15);
    EXPECT_EQ(ArrowLength(31, 16), 15);
    EXPECT_EQ(ArrowLength(32, 16), 16);
    EXPECT_EQ(ArrowLength(300, 16), 16);
}

// With 16-pixel arrows and the thumb at 83, the thumb covers 99..116 (16 + 83 to 16 + 83 + 18 -
// 1). Page up lies between it and the top arrow, page down runs up to 199, and 216 is past the
// bar.
TEST(ScrollHitAtTest, PartsAlongTheBar) {
    const ThumbGeometry thumb{184, 18, 83};
    const std::pair<int, ScrollHit> cases[] = {
        {0, ScrollHit::LineUp},     {15, ScrollHit::LineUp},    {16, ScrollHit::PageUp},
        {98, ScrollHit::PageUp},    {99, ScrollHit::Thumb},     {116, ScrollHit::Thumb},
        {117, ScrollHit::PageDown}, {199, ScrollHit::PageDown}, {200, ScrollHit::LineDown},
        {215, ScrollHit::LineDown}, {216, ScrollHit::None},
    };
    for (const auto& [x, hit] : cases) {
        EXPECT_EQ(ScrollHitAt(x, kExtent, thumb), hit) << x;
    }
}

// Parts 1 and 2 are the vertical arrows, 3 and 4 the horizontal ones, and 5 and 6 the vertical and
// horizontal thumbs; anything else is 0. Arrow frames start at 1 and 5 for vertical bars and at 9
// and 13 for horizontal bars, and the pressed arrow's frame goes up by one. The thumb frame is 2
// only for parts 5 and 6.
TEST(ScrollFramesTest, PressedPartsAndTheirFrames) {
    EXPECT_EQ(ScrollPartFor(true, ScrollHit::LineUp), 1);
    EXPECT_EQ(ScrollPartFor(true, ScrollHit::LineDown), 2);
    EXPECT_EQ(ScrollPartFor(false, ScrollHit::LineUp), 3);
    EXPECT_EQ(ScrollPartFor(false, ScrollHit::LineDown), 4);
    EXPECT_EQ(ScrollPartFor(true, ScrollHit::Thumb), 5);
    EXPECT_EQ(ScrollPartFor(false, ScrollHit::Thumb), 6);
    EXPECT_EQ(ScrollPartFor(false, ScrollHit::PageDown), 0);

    EXPECT_EQ(ScrollArrowFrames(true, 0), (ArrowFrames{1, 5}));
    EXPECT_EQ(ScrollArrowFrames(true, 1), (ArrowFrames{2, 5}));
    EXPECT_EQ(ScrollArrowFrames(true, 2), (ArrowFrames{1, 6}));
    EXPECT_EQ(ScrollArrowFrames(false, 0), (ArrowFrames{9, 13}));
    EXPECT_EQ(ScrollArrowFrames(false, 3), (ArrowFrames{10, 13}));
    EXPECT_EQ(ScrollArrowFrames(false, 4), (ArrowFrames{9, 14}));
    // A horizontal part does not press a vertical arrow.
    EXPECT_EQ(ScrollArrowFrames(false, 1), (ArrowFrames{9, 13}));

    EXPECT_EQ(ScrollThumbFrame(0), 1);
    EXPECT_EQ(ScrollThumbFrame(5), 2);
    EXPECT_EQ(ScrollThumbFrame(6), 2);
    EXPECT_EQ(ScrollThumbFrame(3), 1);
}

// With no movement, the thumb at 83 gives 451, not the 450 it was drawn from. Movement past either
// end clamps to 0 and 900, the last position a 100 page allows.
TEST(DragPositionTest, WithAPage) {
    const ThumbGeometry thumb{184, 18, 83};
    const ScrollInfo info{0, 999, 100, 450};
    EXPECT_EQ(DragPosition(83, 0, thumb, info), 451);
    EXPECT_EQ(DragPosition(83, -500, thumb, info), 0);
    // Near the end the position snaps to the last one the page allows.
    EXPECT_EQ(DragPosition(83, 80, thumb, info), 885);
    EXPECT_EQ(DragPosition(83, 83, thumb, info), 900);
    EXPECT_EQ(DragPosition(83, 1000, thumb, info), 900);
}

// Without a page the position follows the thumb linearly: moving half the 84 pixels back (-42)
// halves 50 to 25, and the result is clamped to the range, including its offset minimum of 10.
TEST(DragPositionTest, WithoutAPage) {
    const ThumbGeometry thumb{184, 16, 84};
    EXPECT_EQ(DragPosition(84, 0, thumb, {0, 100, 0, 50}), 50);
    EXPECT_EQ(DragPosition(84, -42, thumb, {0, 100, 0, 50}), 25);
    EXPECT_EQ(DragPosition(84, 200, thumb, {0, 100, 0, 50}), 100);
    EXPECT_EQ(DragPosition(84, -200, thumb, {10, 110, 0, 60}), 10);
    // A thumb filling the track cannot move the position below the minimum.
    EXPECT_EQ(DragPosition(0, 30, {16, 16, 0}, {10, 110, 0, 10}), 10);
}

} // namespace
} // namespace vellumo::skin
