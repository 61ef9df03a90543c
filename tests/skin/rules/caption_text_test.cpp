/*
 * Checks two caption layout rules. PlaceCaptionText turns a caption band, the measured text size,
 * a CaptionTextStyle and a CaptionTextWindow into the text rectangle, and WidenForCaption grows a
 * width until a caption fits. Each test makes one call and compares coordinates, so every expected
 * number is a worked example of the rule.
 */
#include "skin/rules/caption_text.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

// One horizontal case: alignment 0 applies the shift, 1 centres, 2 aligns right, and any other
// value leaves the text at the band's left edge.
struct PlacementCase {
    const char* name;
    int alignment;
    bool rightToLeft;
    int expectedLeft;
};

class CaptionTextAlignmentTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(CaptionTextAlignmentTest, HorizontalOffsetFollowsAlignment) {
    const PlacementCase& c = GetParam();
    // A band of 300 pixels from x = 10; a text 91 wide plus 4 + 6 of background margins.
    CaptionTextStyle style;
    style.textShift = 7;
    style.textRightClip = 12;
    style.textAlignment = c.alignment;
    style.textBackLeft = 4;
    style.textBackRight = 6;
    CaptionTextWindow window;
    window.rightToLeft = c.rightToLeft;
    // With alignment 0 the left edge is 10 + 7 = 17. Right alignment and right-to-left both give
    // 10 + 300 - 12 - 101 = 197, the clip and the margined width taken off the band's right edge.
    const WinRect text = PlaceCaptionText({10, 0, 310, 28}, 91, 16, style, window);
    EXPECT_EQ(text.left, c.expectedLeft) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionTextAlignmentTest,
    testing::Values(PlacementCase{"shift", 0, false, 17},
                    // The measured width with margins is 101: (300 - 101) / 2 = 99.
                    PlacementCase{"centre", 1, false, 109},
                    PlacementCase{"right", 2, false, 10 + 300 - 12 - 101},
                    PlacementCase{"unknown", 5, false, 10},
                    PlacementCase{"right to left", 0, true, 10 + 300 - 12 - 101}),
    [](const testing::TestParamInfo<PlacementCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so spaces in
        // the case names become underscores.
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == ' ') {
                ch = '_';
            }
        }
        return name;
    });

TEST(CaptionTextTest, VerticalOffsetCentresAndAddsHalfTheShift) {
    CaptionTextStyle style;
    style.textShiftVert = 5;
    const WinRect text = PlaceCaptionText({0, 0, 300, 28}, 50, 15, style, {});
    // (28 - 15) / 2 = 6 plus 5 / 2 = 2 gives 8, and the height stays that of the measured text.
    EXPECT_EQ(text.top, (28 - 15) / 2 + 2);
    EXPECT_EQ(text.Height(), 15);
}

TEST(CaptionTextTest, NegativeOffsetsTruncateTowardZero) {
    CaptionTextStyle style;
    style.textAlignment = 1;
    style.textShiftVert = -3;
    // (100 - 131) / 2 = -15 and (20 - 25) / 2 + (-3) / 2 = -2 - 1.
    const WinRect text = PlaceCaptionText({0, 0, 100, 20}, 131, 25, style, {});
    EXPECT_EQ(text.left, -15);
    EXPECT_EQ(text.top, -3);
}

TEST(CaptionTextTest, LongTextIsClippedAtTheRightClip) {
    CaptionTextStyle style;
    style.textRightClip = 20;
    // The 600-pixel text would run far past the band, so its right edge is cut to 404 - 20 = 384.
    const WinRect text = PlaceCaptionText({4, 0, 404, 28}, 600, 16, style, {});
    EXPECT_EQ(text.right, 384);
}

TEST(CaptionTextTest, PopupTextReachesUpToTheRightButtons) {
    CaptionTextStyle style;
    style.textRightClip = 20;
    CaptionTextWindow popup;
    popup.popup = true;
    popup.rightButtonsLeft = 340;
    // A popup ignores the right clip here: the text ends at 335, left of the buttons at 340, not
    // at 384. When it is not cut, the right edge is the band's left plus the text width, 4 + 600 =
    // 604.
    EXPECT_EQ(PlaceCaptionText({4, 0, 404, 28}, 100, 16, style, popup).right, 335);
    // Text already running past the buttons is not cut for a popup.
    EXPECT_EQ(PlaceCaptionText({4, 0, 404, 28}, 600, 16, style, popup).right, 604);
}

TEST(CaptionTextTest, MessageBoxWidensForLongCaption) {
    CaptionRoom room;
    room.captionLength = 60;
    room.blankWidth = 4;
    room.frameLeft = 4;
    room.frameRight = 4;
    room.textShift = 6;
    room.textRightClip = 70;
    room.textBackLeft = 2;
    room.textBackRight = 3;
    // Needed: 67 * 4 + 4 + 4 + 6 + 70 + 2 + 3 = 357.
    EXPECT_EQ(WidenForCaption(300, room), (CaptionWidening{357, 28}));
    // The second value matches half the growth, 57 / 2 = 28 rounded down, and is 0 once the width
    // already fits.
    EXPECT_EQ(WidenForCaption(357, room), (CaptionWidening{357, 0}));
    EXPECT_EQ(WidenForCaption(500, room), (CaptionWidening{500, 0}));
}

} // namespace
} // namespace vellumo::skin
