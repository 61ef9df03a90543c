/*
 * Checks the caption-button rules without any window. Visibility is decided from a button's
 * action, its two visibility values and a CaptionWindowFacts record. Layout fills a rect array
 * from button specs and frame metrics and returns the left edge of the right-aligned group. Other
 * rules choose image frames for title and state, and map action numbers to caption commands or to
 * the icon-button test.
 */
#include "skin/rules/caption_buttons.h"

#include <gtest/gtest.h>

#include <array>

namespace vellumo::skin {
namespace {

CaptionWindowFacts FullWindow() {
    // A fully capable, active window, so that a test can switch off one fact and see its effect
    // alone.
    CaptionWindowFacts w;
    w.active = true;
    w.hasSystemMenu = true;
    w.hasMinimizeBox = true;
    w.hasMaximizeBox = true;
    return w;
}

struct VisibilityCase {
    int value;
    bool maximized;
    bool active;
    bool systemMenu;
    bool maxBox;
    bool minBox;
    // The table rows show that Visibility1 0 and Visibility 200 pass even with every fact false,
    // so each serves as the neutral partner of the value under test.
    bool expectedFirst;  // as Visibility, with Visibility1 0
    bool expectedSecond; // as Visibility1, with Visibility 200
};

class VisibilityTableTest : public testing::TestWithParam<VisibilityCase> {};

TEST_P(VisibilityTableTest, EachValueAsFirstAndSecondCondition) {
    const VisibilityCase& c = GetParam();
    CaptionWindowFacts w;
    w.maximized = c.maximized;
    w.active = c.active;
    w.hasSystemMenu = c.systemMenu;
    w.hasMaximizeBox = c.maxBox;
    w.hasMinimizeBox = c.minBox;
    // Action 5 is no special button, so only the two conditions decide.
    EXPECT_EQ(IsButtonVisible(5, c.value, 0, w), c.expectedFirst) << "Visibility " << c.value;
    // Here the value sits in the Visibility1 slot.
    EXPECT_EQ(IsButtonVisible(5, 200, c.value, w), c.expectedSecond) << "Visibility1 " << c.value;
}

// Example rows: value 1 passes only when maximised and value 2 only when not; value 3 needs the
// window active. Value 6 with no system menu fails as the first condition but passes as the
// second. Values 5, 10, 11, 2001 and -1 fail even with every fact true.
INSTANTIATE_TEST_SUITE_P(Table, VisibilityTableTest,
                         testing::Values(
                             // value, maximized, active, sysmenu, maxbox, minbox, first, second
                             VisibilityCase{0, false, false, false, false, false, true, true},
                             VisibilityCase{1, true, false, false, false, false, true, true},
                             VisibilityCase{1, false, false, false, false, false, false, false},
                             VisibilityCase{2, false, false, false, false, false, true, true},
                             VisibilityCase{2, true, false, false, false, false, false, false},
                             VisibilityCase{3, false, true, false, false, false, true, true},
                             VisibilityCase{3, false, false, false, false, false, false, false},
                             VisibilityCase{4, false, false, false, false, false, true, true},
                             VisibilityCase{5, false, true, true, true, true, false, false},
                             // 6 and 8 need the system menu only as the first condition.
                             VisibilityCase{6, false, true, false, true, false, false, true},
                             VisibilityCase{6, false, true, true, true, false, true, true},
                             VisibilityCase{7, false, true, true, false, false, true, true},
                             VisibilityCase{7, false, true, true, true, false, false, false},
                             VisibilityCase{8, false, true, false, false, true, false, true},
                             VisibilityCase{8, false, true, true, false, true, true, true},
                             VisibilityCase{9, false, true, true, false, false, true, true},
                             VisibilityCase{10, false, true, true, true, true, false, false},
                             VisibilityCase{11, false, true, true, true, true, false, false},
                             VisibilityCase{200, false, false, false, false, false, true, true},
                             VisibilityCase{2000, false, false, false, false, false, true, true},
                             VisibilityCase{2001, false, true, true, true, true, false, false},
                             VisibilityCase{-1, false, true, true, true, true, false, false}));

TEST(CaptionButtonVisibilityTest, CloseButtonNeedsSystemMenuUnderVisibilityZero) {
    CaptionWindowFacts w = FullWindow();
    // Action 0 shows only while the window has a system menu, whereas action 4, shown just below,
    // needs none.
    EXPECT_TRUE(IsButtonVisible(0, 0, 0, w));
    w.hasSystemMenu = false;
    EXPECT_FALSE(IsButtonVisible(0, 0, 0, w));
    EXPECT_TRUE(IsButtonVisible(4, 0, 0, w));
}

TEST(CaptionButtonVisibilityTest, MaximizeAndMinimizeNeedTheirBoxWhateverTheValues) {
    CaptionWindowFacts w = FullWindow();
    w.hasMaximizeBox = false;
    // Action 1 needs the maximise box and action 2 needs the minimise box, even when both
    // visibility values are the neutral 200.
    EXPECT_FALSE(IsButtonVisible(1, 200, 200, w));
    EXPECT_TRUE(IsButtonVisible(2, 200, 200, w));
    w.hasMinimizeBox = false;
    EXPECT_FALSE(IsButtonVisible(2, 200, 200, w));
}

TEST(CaptionButtonVisibilityTest, VisibilityOneHundredRepeatsTheFirstCondition) {
    CaptionWindowFacts w = FullWindow();
    w.maximized = true;
    // With Visibility1 100, the first condition (1, maximised) is applied again, so the result
    // follows the maximised fact.
    EXPECT_TRUE(IsButtonVisible(5, 1, 100, w));
    w.maximized = false;
    EXPECT_FALSE(IsButtonVisible(5, 1, 100, w));
    // As first condition: the MDI child is maximised and there is a menu bar band.
    w.mdiChildMaximized = true;
    // As the first condition, 100 needs both a maximised MDI child and a menu bar band of nonzero
    // height.
    EXPECT_FALSE(IsButtonVisible(7, 100, 100, w));
    w.menuBarHeight = 20;
    EXPECT_TRUE(IsButtonVisible(7, 100, 100, w));
}

CaptionButtonSpec Button(int align, int xcoord, int ycoord, int imageWidth, int imageHeight,
                         int frameCount, bool visible = true) {
    // Field order: align, xcoord, ycoord, image width, image height, frame count, visible. The
    // button's width is the image width divided by the frame count.
    return {align, xcoord, ycoord, imageWidth, imageHeight, frameCount, visible};
}

TEST(CaptionButtonLayoutTest, RightAlignedCloseButtonOnFourHundredPixelWindow) {
    const std::array<CaptionButtonSpec, 1> buttons = {Button(1, 30, 4, 132, 20, 6)};
    std::array<WinRect, 1> rects{};
    CaptionLayoutFrame frame;
    frame.windowWidth = 400;
    // Right-aligned: 400 - 30 = 370. The image is 132 / 6 = 22 wide, so the button ends at 392,
    // and 20 high from top 4 to 24.
    EXPECT_EQ(LayOutCaptionButtons(buttons, frame, rects), 370);
    EXPECT_EQ(rects[0], (WinRect{370, 4, 392, 24}));
}

TEST(CaptionButtonLayoutTest, RightButtonsLeftIsTheLargestRightAlignedLeftEdge) {
    const std::array<CaptionButtonSpec, 3> buttons = {
        Button(1, 78, 4, 88, 20, 4), Button(1, 30, 4, 88, 20, 4), Button(1, 54, 4, 88, 20, 4)};
    std::array<WinRect, 3> rects{};
    CaptionLayoutFrame frame;
    frame.windowWidth = 400;
    // The three left edges are 400 - 78 = 322, 400 - 30 = 370 and 400 - 54 = 346; the largest,
    // 370, is returned.
    EXPECT_EQ(LayOutCaptionButtons(buttons, frame, rects), 370);
    EXPECT_EQ(rects[0].left, 322);
    EXPECT_EQ(rects[2].left, 346);
}

TEST(CaptionButtonLayoutTest, AlignByTextAndMenuBarAndUnknown) {
    CaptionLayoutFrame frame;
    frame.windowWidth = 400;
    frame.textRect = {100, 6, 220, 22};
    frame.frameLeft = 4;
    frame.frameTop = 28;
    frame.frameRight = 5;
    frame.menuBarHeight = 20;
    frame.menuBarLeftWidth = 3;
    const std::array<CaptionButtonSpec, 6> buttons = {
        Button(0, 6, 5, 16, 16, 1),    Button(2, 2, 5, 60, 16, 3),   Button(9, 4, 5, 60, 16, 3),
        Button(100, 14, 0, 40, 12, 4), Button(42, 14, 9, 40, 12, 4), Button(8, 2, 5, 60, 16, 3)};
    std::array<WinRect, 6> rects{};
    // No button is right-aligned (align 1), so the returned edge is 0.
    EXPECT_EQ(LayOutCaptionButtons(buttons, frame, rects), 0);
    EXPECT_EQ(rects[0], (WinRect{6, 5, 22, 21}));
    // Align 2 ends the button at the text's left edge: 100 - 20 - 2, where the width is 60 / 3 =
    // 20.
    EXPECT_EQ(rects[1], (WinRect{78, 5, 98, 21}));   // 100 - 20 - 2
    // Align 9 starts the button at the text's right edge plus Xcoord: 220 + 4.
    EXPECT_EQ(rects[2], (WinRect{224, 5, 244, 21})); // 220 + 4
    // In the menu bar band: 400 - 14 - 5 - 3, centred vertically in the band below the title.
    EXPECT_EQ(rects[3], (WinRect{378, 32, 388, 44}));
    // An unknown align puts the button at the origin with its own size and ignores Xcoord and
    // Ycoord.
    EXPECT_EQ(rects[4], (WinRect{0, 0, 10, 12}));
    EXPECT_EQ(rects[5], rects[1]);

    frame.rightToLeft = true;
    LayOutCaptionButtons(buttons, frame, rects);
    // With right-to-left layout the menu-bar button is measured from the left: Xcoord 14 +
    // frameLeft 4 + menuBarLeftWidth 3.
    EXPECT_EQ(rects[3].left, 14 + 4 + 3);
}

TEST(CaptionButtonLayoutTest, HiddenOrImagelessButtonsKeepTheirOldRect) {
    const std::array<CaptionButtonSpec, 2> buttons = {Button(0, 6, 5, 16, 16, 1, false),
                                                      Button(0, 6, 5, 0, 0, 1)};
    std::array<WinRect, 2> rects = {WinRect{1, 2, 3, 4}, WinRect{5, 6, 7, 8}};
    // A hidden button and a button whose image is 0 by 0 are both skipped, so their rects keep the
    // old values.
    LayOutCaptionButtons(buttons, CaptionLayoutFrame{}, rects);
    EXPECT_EQ(rects[0], (WinRect{1, 2, 3, 4}));
    EXPECT_EQ(rects[1], (WinRect{5, 6, 7, 8}));
}

TEST(CaptionButtonDrawTest, InactiveWindowUsesFrameFourOnlyForLongStrips) {
    // An inactive window takes frame 4 when the strip has at least 4 frames and frame 1 otherwise;
    // an active window takes frame 1.
    EXPECT_EQ(CaptionButtonTitleFrame(false, 6), 4);
    EXPECT_EQ(CaptionButtonTitleFrame(false, 4), 4);
    EXPECT_EQ(CaptionButtonTitleFrame(false, 3), 1);
    EXPECT_EQ(CaptionButtonTitleFrame(true, 6), 1);
}

TEST(CaptionButtonDrawTest, StateFrameAndMdiHotFrame) {
    EXPECT_EQ(CaptionButtonStateFrame(2, 0), 2);
    EXPECT_EQ(CaptionButtonStateFrame(3, 0), 3);
    // With a second argument of 100, state 3 moves to frame 4 while state 2 stays at frame 2.
    EXPECT_EQ(CaptionButtonStateFrame(3, 100), 4);
    EXPECT_EQ(CaptionButtonStateFrame(2, 100), 2);
}

TEST(CaptionButtonActionTest, EveryActionMapsToItsCommand) {
    struct Case {
        int action;
        CaptionCommand command;
    };
    const Case cases[] = {{0, CaptionCommand::Close},
                          {1, CaptionCommand::ToggleMaximize},
                          {22, CaptionCommand::ToggleMaximize},
                          {2, CaptionCommand::ToggleMinimize},
                          {23, CaptionCommand::ToggleMinimize},
                          {3, CaptionCommand::SystemMenu},
                          {11, CaptionCommand::SystemMenu},
                          {12, CaptionCommand::SystemMenu},
                          {7, CaptionCommand::MdiChildMinimize},
                          {60, CaptionCommand::MdiChildMinimize},
                          {8, CaptionCommand::MdiChildRestore},
                          {61, CaptionCommand::MdiChildRestore},
                          {9, CaptionCommand::MdiChildClose},
                          {62, CaptionCommand::MdiChildClose},
                          {4, CaptionCommand::PostToWindow},
                          {-1, CaptionCommand::PostToWindow}};
    for (const Case& c : cases) {
        EXPECT_EQ(CaptionCommandFor(c.action), c.command) << "Action " << c.action;
    }
    EXPECT_TRUE(IsIconButton(3));
    EXPECT_TRUE(IsIconButton(11));
    // Action 12 also opens the system menu, but only 3 and 11 count as icon buttons.
    EXPECT_FALSE(IsIconButton(12));
}

} // namespace
} // namespace vellumo::skin
