/*
 * Tests the pure menu layout rules with plain numbers and no window or skin. The rules cover item
 * widths, which rows of a separator strip are drawn, separator heights, and where the glyph box,
 * caption and shortcut sit inside an item. They also cover menu bar button spans, ampersand
 * accelerators and wrap-around moves between bar buttons. Every expected value is a fixed pixel
 * count or index, so a change to any rule shows up as a plain number mismatch.
 */
#include "skin/rules/menu_geometry.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

TEST(MenuItemWidthTest, GlyphRoomAndElementMargin) {
    // Without an image list items are 35 pixels wider than measured (plus the margin).
    EXPECT_EQ(MeasuredMenuItemWidth(100, std::nullopt, false, MenuItemOwner::Popup), 135);
    // A value of 20 in the second argument adds exactly 20 to the 135 (100 + 35 + 20 = 155), and
    // the owner makes no difference in this case.
    EXPECT_EQ(MeasuredMenuItemWidth(100, 20, false, MenuItemOwner::Popup), 155);
    EXPECT_EQ(MeasuredMenuItemWidth(100, 20, false, MenuItemOwner::BarPopup), 155);
    // With the third argument true the owner does matter: a popup item comes out 2 pixels wider
    // than a bar popup item (112 against 110).
    EXPECT_EQ(MeasuredMenuItemWidth(100, std::nullopt, true, MenuItemOwner::Popup), 112);
    EXPECT_EQ(MeasuredMenuItemWidth(100, std::nullopt, true, MenuItemOwner::BarPopup), 110);
}

// When the strip is taller than the item, the first row is the strip height minus the item height
// (20 - 18 = 2) and the count is the item height. When the strip is shorter, all of its rows are
// taken and the stretch flag is set.
TEST(SeparatorRowsTest, LowestRowsOrAllStretched) {
    // An 18-pixel item drawn from a 20-pixel strip uses its lowest 18 rows.
    EXPECT_EQ(SeparatorSourceRows(20, 18), (SeparatorRows{2, 18, false}));
    EXPECT_EQ(SeparatorSourceRows(18, 18), (SeparatorRows{0, 18, false}));
    EXPECT_EQ(SeparatorSourceRows(10, 18), (SeparatorRows{0, 10, true}));
}

// The height never goes below 8: no art, or art of 2 or 8 rows, gives 8, while 13-row art keeps
// its own 13.
TEST(SeparatorItemHeightTest, RoomForTheEtchedLineOrTheWholeArt) {
    EXPECT_EQ(SeparatorItemHeight(std::nullopt), 8);
    EXPECT_EQ(SeparatorItemHeight(2), 8);
    EXPECT_EQ(SeparatorItemHeight(8), 8);
    EXPECT_EQ(SeparatorItemHeight(13), 13);
}

// For a 150 x 18 item the glyph box is a 16-pixel square inset by 1, the caption runs from 20 to
// one pixel short of the right edge, and the shortcut ends 11 pixels in from that edge (139).
TEST(LayoutMenuItemTest, GlyphBoxCaptionAndShortcut) {
    const WinRect item{0, 0, 150, 18};
    const MenuItemLayout plain = LayoutMenuItem(item, std::nullopt, false, false, std::nullopt);
    EXPECT_EQ(plain.glyph, (WinRect{1, 1, 17, 17}));
    EXPECT_EQ(plain.caption, (WinRect{20, 0, 149, 18}));
    EXPECT_EQ(plain.shortcutRight, 139);

    const MenuItemLayout margin = LayoutMenuItem(item, std::nullopt, false, false, 20);
    // A margin of 20 moves both the glyph box (21 to 37) and the caption start (40) right by
    // exactly 20.
    EXPECT_EQ(margin.glyph, (WinRect{21, 1, 37, 17}));
    EXPECT_EQ(margin.caption.left, 40);

    // Small images: the box follows them, but a checked item keeps room for the check mark.
    EXPECT_EQ(LayoutMenuItem(item, 12, false, false, std::nullopt).glyph, (WinRect{1, 1, 13, 13}));
    // A checked 12-pixel image still gets the 16-pixel box; a 24-pixel image widens the box to 24
    // whether checked or not.
    EXPECT_EQ(LayoutMenuItem(item, 12, true, false, std::nullopt).glyph, (WinRect{1, 1, 17, 17}));
    EXPECT_EQ(LayoutMenuItem(item, 24, true, false, std::nullopt).glyph, (WinRect{1, 1, 25, 25}));

    const WinRect moved{3, 40, 153, 48};
    // With the fourth argument true the glyph box is the empty rectangle, even for an item away
    // from the origin.
    EXPECT_EQ(LayoutMenuItem(moved, std::nullopt, false, true, std::nullopt).glyph, WinRect{});
}

// Each button spans its width plus 10: the 30 becomes 14..54, the 0 an empty span at 54, and the
// 40 becomes 54..104. Without element margins the first button starts at 6 instead of 14. From the
// right, spans run leftward from 280 on a 300-pixel bar.
TEST(LayoutMenuBarTest, ButtonsFromTheLeftOrRight) {
    const int widths[] = {30, 0, 40};
    EXPECT_EQ(LayoutMenuBar(300, MenuBarElementMargins{10, 12}, widths, false),
              (std::vector<MenuBarButtonSpan>{{14, 54}, {54, 54}, {54, 104}}));
    EXPECT_EQ(LayoutMenuBar(300, std::nullopt, widths, false),
              (std::vector<MenuBarButtonSpan>{{6, 46}, {46, 46}, {46, 96}}));
    // A bar narrower than the element's margin starts at 12.
    EXPECT_EQ(LayoutMenuBar(10, MenuBarElementMargins{10, 12}, widths, false).front(),
              (MenuBarButtonSpan{12, 52}));
    EXPECT_EQ(LayoutMenuBar(300, MenuBarElementMargins{10, 12}, widths, true),
              (std::vector<MenuBarButtonSpan>{{240, 280}, {240, 240}, {190, 240}}));
}

// The accelerator is the lowercased character after a single ampersand. "&&" stands for a literal
// ampersand, so in "A&&&B" the third ampersand marks B. A trailing ampersand and an empty caption
// give 0.
TEST(AcceleratorTest, LetterAfterAmpersand) {
    EXPECT_EQ(AcceleratorOf("&File"), 'f');
    EXPECT_EQ(AcceleratorOf("Save &As"), 'a');
    EXPECT_EQ(AcceleratorOf("A&&B"), 0);
    EXPECT_EQ(AcceleratorOf("A&&&B"), 'b');
    EXPECT_EQ(AcceleratorOf("Edit&"), 0);
    EXPECT_EQ(AcceleratorOf(""), 0);
}

// Matching ignores letter case ('E' finds "&Edit") and the first enabled match wins ('f' gives 0,
// not 2). A false fourth argument gives no button at all. A disabled button is passed over, so 'f'
// then finds "&Fold" at 2.
TEST(AcceleratorTest, OnlyEnabledButtonsAndOnlyWithAltAlone) {
    const std::string captions[] = {"&File", "&Edit", "&Fold"};
    const bool enabled[] = {true, true, true};
    EXPECT_EQ(AcceleratorButton(captions, enabled, 'E', true), 1);
    EXPECT_EQ(AcceleratorButton(captions, enabled, 'f', true), 0);
    EXPECT_EQ(AcceleratorButton(captions, enabled, 'e', false), std::nullopt);
    EXPECT_EQ(AcceleratorButton(captions, enabled, 'x', true), std::nullopt);
    const bool fileDisabled[] = {false, true, true};
    EXPECT_EQ(AcceleratorButton(captions, fileDisabled, 'f', true), 2);
}

// Both moves wrap at the button count, and a count of 0 yields 0 rather than dividing by zero.
TEST(MenuButtonMovesTest, WrapAround) {
    EXPECT_EQ(NextMenuButton(0, 2), 1);
    EXPECT_EQ(NextMenuButton(1, 2), 0);
    EXPECT_EQ(PreviousMenuButton(0, 2), 1);
    EXPECT_EQ(PreviousMenuButton(1, 3), 0);
    EXPECT_EQ(NextMenuButton(0, 0), 0);
}

} // namespace
} // namespace vellumo::skin
