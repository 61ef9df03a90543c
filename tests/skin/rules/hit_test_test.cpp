#include "skin/rules/hit_test.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

constexpr WinSize kWindow{400, 300};
constexpr FrameThickness kFrame{4, 28, 4, 4};

struct HitCase {
    int x;
    int y;
    int menuBarHeight;
    bool sizeable;
    bool maximized;
    HitPart expected;
};

class HitPartTest : public testing::TestWithParam<HitCase> {};

TEST_P(HitPartTest, PartUnderPoint) {
    const HitCase& c = GetParam();
    EXPECT_EQ(HitPartAt(c.x, c.y, kWindow, kFrame, c.menuBarHeight, c.sizeable, c.maximized),
              c.expected)
        << "(" << c.x << ", " << c.y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitPartTest,
    testing::Values(
        // Title band: caption below the top three rows, else nothing for a fixed window.
        HitCase{200, 2, 0, false, false, HitPart::Nowhere},
        HitCase{200, 4, 0, false, false, HitPart::Caption},
        HitCase{200, 27, 0, false, false, HitPart::Caption},
        // Sizeable: the top rows size the window, unless it is maximised.
        HitCase{200, 2, 0, true, false, HitPart::Top},
        HitCase{200, 2, 0, true, true, HitPart::Nowhere},
        HitCase{200, 10, 0, true, true, HitPart::Caption},
        // The menu bar band below the title.
        HitCase{200, 30, 20, false, false, HitPart::Menu},
        HitCase{200, 48, 20, false, false, HitPart::Client},
        HitCase{200, 100, 0, true, false, HitPart::Client},
        // Borders.
        HitCase{1, 150, 0, true, false, HitPart::Left},
        HitCase{398, 150, 0, true, false, HitPart::Right},
        HitCase{200, 298, 0, true, false, HitPart::Bottom},
        HitCase{1, 150, 0, false, false, HitPart::Border},
        HitCase{1, 150, 0, true, true, HitPart::Border},
        // Corners reach 16 pixels along the edges.
        HitCase{10, 1, 0, true, false, HitPart::TopLeft},
        HitCase{1, 10, 0, true, false, HitPart::TopLeft},
        HitCase{390, 2, 0, true, false, HitPart::TopRight},
        HitCase{2, 290, 0, true, false, HitPart::BottomLeft},
        HitCase{395, 299, 0, true, false, HitPart::BottomRight},
        HitCase{400, 10, 0, true, false, HitPart::Nowhere}));

TEST(RefineHitPartTest, OnlyNowhereAndCaptionAreRefined) {
    // Two pixels below the top edge a caption answer stays a caption.
    EXPECT_EQ(RefineHitPart(HitPart::Caption, 2, 28), HitPart::Caption);
    EXPECT_EQ(RefineHitPart(HitPart::Nowhere, 2, 28), HitPart::Nowhere);
    EXPECT_EQ(RefineHitPart(HitPart::Nowhere, 29, 28), HitPart::Menu);
    EXPECT_EQ(RefineHitPart(HitPart::Caption, 28, 28), HitPart::Caption);
    EXPECT_EQ(RefineHitPart(HitPart::Top, 2, 28), HitPart::Top);
    EXPECT_EQ(RefineHitPart(HitPart::Left, 100, 28), HitPart::Left);
}

TEST(RefineHitPartTest, SizingParts) {
    EXPECT_TRUE(IsSizingPart(HitPart::Left));
    EXPECT_TRUE(IsSizingPart(HitPart::BottomRight));
    EXPECT_FALSE(IsSizingPart(HitPart::Border));
    EXPECT_FALSE(IsSizingPart(HitPart::Caption));
}

} // namespace
} // namespace vellumo::skin
