/*
 * Tests the skin's popup menus: background and border, submenu arrows, item widths with and
 * without images, the tag that keeps a menu's own items, restoring the style on hide, the system
 * menu's captions, glyphs, shortcut, disabled look and separators, and switching system menu
 * skinning off. SkinMenusTest pops menus up beside the bundled-skin form and measures one item
 * with the application's style and with the menu's own, on the same option, so the difference is
 * what the skin adds. The last tests call DrawSeparator and SeparatorArtRows directly on synthetic
 * MenuItem images whose rows have their own colours, so each drawn pixel shows which source row it
 * came from.
 */
#include "bundled_skin_form.h"
#include "skin/engine/menu_item_painter.h"
#include "skin/engine/win_skin_pop_menu.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTest>

namespace vellumo::skin::testing {
namespace {

class SkinMenusTest : public BundledSkinTest {
protected:
    // Pops the menu up next to the form and waits until it shows.
    void PopUp(QMenu& menu) {
        // Waiting until the menu is exposed means it has been shown, which is when a skin object
        // is found for it in these tests.
        menu.popup(controls->geometry().topRight());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    }

    // The platform's and the skin's measure of one item of `menu`.
    std::pair<int, int> MeasuredWidths(QMenu& menu, QAction& action) {
        // Both styles get the same option and the same 80 by 18 content, so any difference in
        // width comes from the skin.
        QStyleOptionMenuItem option;
        option.initFrom(&menu);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.text = action.text();
        option.maxIconWidth = 16;
        const QSize content(80, 18);
        const int plain = QApplication::style()
                              ->sizeFromContents(QStyle::CT_MenuItem, &option, content, &menu)
                              .width();
        const int skinned =
            menu.style()->sizeFromContents(QStyle::CT_MenuItem, &option, content, &menu).width();
        return {plain, skinned};
    }
};

// The skin's background image matches the menu's size, and sample points in the outer 3 pixels, on
// every side, equal it. Items then start at (3, 3), inside that border.
TEST_F(SkinMenusTest, PopupMenuGetsTheBackgroundAndItsBorder) {
    QMenu menu;
    menu.addAction("Open");
    menu.addAction("Save");
    PopUp(menu);
    TWinSkinPopMenu* popMenu = TWinSkinPopMenu::Of(menu);
    ASSERT_NE(popMenu, nullptr);
    EXPECT_EQ(popMenu->PopupBackground().size(), menu.size());
    const QImage picture = menu.grab().toImage();
    const QImage& background = popMenu->PopupBackground();
    // The outer 3 pixels all round are the background's.
    for (const QPoint& p : {QPoint(0, 0), QPoint(2, 10), QPoint(menu.width() - 1, 5),
                            QPoint(menu.width() / 2, menu.height() - 2)}) {
        EXPECT_EQ(picture.pixel(p) & 0xFFFFFF, background.pixel(p) & 0xFFFFFF) << p.x() << p.y();
    }
    // Items lie inside the border.
    EXPECT_EQ(menu.actionGeometry(menu.actions().front()).topLeft(), QPoint(3, 3));
}

// Whether the right end of an item, where a submenu's arrow goes, shows `colour`.
bool RightEndShows(QMenu& menu, QAction& action, const QColor& colour) {
    // Scans the last 11 columns of the item, right - 10 through right, in every row, for an exact
    // colour match.
    const QRect item = menu.actionGeometry(&action);
    const QImage picture = menu.grab().toImage();
    for (int y = item.top(); y <= item.bottom(); ++y) {
        for (int x = item.right() - 10; x <= item.right(); ++x) {
            if (QColor(picture.pixel(x, y)) == colour) {
                return true;
            }
        }
    }
    return false;
}

// The arrow is drawn in MenuText, so only the item that opens a submenu shows that colour at its
// right end.
TEST_F(SkinMenusTest, AnItemThatOpensASubmenuShowsAnArrow) {
    QMenu menu;
    QMenu* submenu = menu.addMenu("Skins");
    submenu->addAction("Paper");
    QAction* plain = menu.addAction("Open");
    PopUp(menu);
    const QColor text = ToQColor(Skin().SkinColours.MenuText);
    EXPECT_TRUE(RightEndShows(menu, *submenu->menuAction(), text));
    EXPECT_FALSE(RightEndShows(menu, *plain, text));
}

// The skin adds 35 pixels to an item in a menu without images and 12 in one with images, each plus
// MenuItem's LeftWidth. With LeftWidth 4 and a platform width of 100, that gives 139 and 116.
TEST_F(SkinMenusTest, ItemsAre35PixelsWiderWithoutImages) {
    const int leftWidth = Skin().MenuItem->LeftWidth;
    QMenu plain;
    QAction* open = plain.addAction("Open");
    PopUp(plain);
    const auto [platform, skinned] = MeasuredWidths(plain, *open);
    EXPECT_EQ(skinned, platform + 35 + leftWidth);

    QMenu withImages;
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::red);
    QAction* save = withImages.addAction(QIcon(QPixmap::fromImage(glyph)), "Save");
    PopUp(withImages);
    const auto [platform2, skinned2] = MeasuredWidths(withImages, *save);
    EXPECT_EQ(skinned2, platform2 + 12 + leftWidth);
}

// A tag property of 199 keeps the skin's background but leaves item painting and measuring to the
// platform, so the widths match.
TEST_F(SkinMenusTest, MenuWithTheDisableTagKeepsItsOwnItems) {
    QMenu menu;
    menu.setProperty("tag", 199);
    QAction* open = menu.addAction("Open");
    PopUp(menu);
    TWinSkinPopMenu* popMenu = TWinSkinPopMenu::Of(menu);
    ASSERT_NE(popMenu, nullptr);
    EXPECT_TRUE(popMenu->HasBackground());
    EXPECT_FALSE(popMenu->OwnerDrawn());
    const auto [platform, skinned] = MeasuredWidths(menu, *open);
    EXPECT_EQ(skinned, platform);
}

// While shown, the menu carries the skin's style; hiding it drops its skin object and restores the
// application's style.
TEST_F(SkinMenusTest, HiddenMenuGetsItsOwnStyleBack) {
    QMenu menu;
    menu.addAction("Open");
    PopUp(menu);
    ASSERT_NE(TWinSkinPopMenu::Of(menu), nullptr);
    EXPECT_NE(menu.style(), QApplication::style());
    menu.hide();
    EXPECT_EQ(TWinSkinPopMenu::Of(menu), nullptr);
    EXPECT_EQ(menu.style(), QApplication::style());
}

TEST_F(SkinMenusTest, SystemMenuShowsGlyphsShortcutAndDisabledItems) {
    TWinSkinForm* formSkin = TSkinManage::Instance()->FormSkinOf(controls.get());
    formSkin->ShowSystemMenu(controls->geometry().center());
    QMenu* systemMenu = formSkin->Snapshot().systemMenu;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(systemMenu));
    TWinSkinPopMenu* popMenu = TWinSkinPopMenu::Of(*systemMenu);
    ASSERT_NE(popMenu, nullptr);
    // Each command in the program's language, with the glyph of its command.
    const struct {
        const char* caption;
        int glyph;
    } expected[] = {{"还原(&R)", 0}, {"最大化(&X)", 1}, {"最小化(&N)", 2}, {"关闭(&C)", 3}};
    // Separators are removed so that the four commands match the expected entries by index; glyph
    // indices 0 to 3 pick MenuGlyphs in that order.
    QList<QAction*> commands = systemMenu->actions();
    commands.removeIf([](const QAction* action) { return action->isSeparator(); });
    ASSERT_EQ(commands.size(), static_cast<qsizetype>(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const MenuItemFacts facts = popMenu->FactsOf(*commands[i]);
        EXPECT_EQ(facts.caption, QString::fromUtf8(expected[i].caption));
        const QImage glyph =
            facts.icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(glyph,
                  Skin().MenuGlyphs[expected[i].glyph].convertToFormat(QImage::Format_ARGB32))
            << expected[i].caption;
    }
    const MenuItemFacts closeFacts = popMenu->FactsOf(*commands.back());
    // Only the last command, close, is checked for Shift+F4 and a 16-pixel image list.
    EXPECT_EQ(closeFacts.shortcut, "Shift+F4");
    EXPECT_EQ(closeFacts.imageListWidth, 16);
    QAction* restore = commands.front();

    // A normal window cannot be restored: its item is drawn in ButtonShadow.
    ASSERT_FALSE(restore->isEnabled());
    const QRect item = systemMenu->actionGeometry(restore);
    // The item is cut 24 pixels from the left to skip the glyph column, and 2 from the other
    // sides, so only caption pixels count toward the darkest grey.
    const QImage picture = systemMenu->grab().toImage().copy(item.adjusted(24, 2, -2, -2));
    int darkest = 255;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
        }
    }
    EXPECT_NEAR(darkest, qGray(ToQColor(Skin().SkinColours.ButtonShadow).rgb()), 3);
    systemMenu->hide();
}

// Whether the column through the middle of a separator item shows `colour`.
bool SeparatorShows(QMenu& menu, QAction& separator, QRgb colour) {
    // Checks only the item's centre column, top to bottom; one matching pixel is enough.
    const QRect item = menu.actionGeometry(&separator);
    const QImage picture = menu.grab().toImage();
    for (int y = item.top(); y <= item.bottom(); ++y) {
        if ((picture.pixel(item.center().x(), y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
            return true;
        }
    }
    return false;
}

// The colour of the first visible row of the skin's separator art (frame 2 of MenuItem).
QRgb SeparatorLineColour(const TDataSkinObject& menuItem) {
    // MenuItem holds five frames side by side. x is the middle of frame 2: a 50-pixel image gives
    // frames of 10, so x is 15. Magenta 0xFF00FF counts as transparent and is skipped.
    const int frameWidth = menuItem.Image.width() / 5;
    const int x = frameWidth + frameWidth / 2;
    for (int y = 0; y < menuItem.Image.height(); ++y) {
        const QRgb pixel = menuItem.Image.pixel(x, y) & 0xFFFFFF;
        if (pixel != 0xFF00FF) {
            return pixel;
        }
    }
    // ADD_FAILURE does not stop the test; 0 is returned so the caller can go on.
    ADD_FAILURE() << "the separator frame is all transparent";
    return 0;
}

// The separators of the menus a user meets: the system menu's line before its close
// command and the lines of an edit box's context menu.
TEST_F(SkinMenusTest, SeparatorsShowTheSkinsLine) {
    // In the system menu, the second-to-last action is the separator before close.
    const QRgb line = SeparatorLineColour(*Skin().MenuItem);
    TWinSkinForm* formSkin = TSkinManage::Instance()->FormSkinOf(controls.get());
    formSkin->ShowSystemMenu(controls->geometry().center());
    QMenu* systemMenu = formSkin->Snapshot().systemMenu;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(systemMenu));
    const QList<QAction*> commands = systemMenu->actions();
    ASSERT_TRUE(commands[commands.size() - 2]->isSeparator());
    EXPECT_TRUE(SeparatorShows(*systemMenu, *commands[commands.size() - 2], line));
    systemMenu->hide();

    // The edit box's context menu is owned here and freed at the end. Only visible separators are
    // checked, and at least one must be.
    std::unique_ptr<QMenu> context(controls->edit->createStandardContextMenu());
    PopUp(*context);
    int separators = 0;
    for (QAction* action : context->actions()) {
        if (action->isSeparator() && action->isVisible()) {
            ++separators;
            EXPECT_TRUE(SeparatorShows(*context, *action, line)) << separators;
        }
    }
    EXPECT_GT(separators, 0);
}

// Without xcSystemMenu the window's system menu keeps the platform's look: no skin background,
// border, item painting or measuring. Switched back on, the skin paints it again.
TEST_F(SkinMenusTest, SystemMenuWithoutSystemMenuSkinningIsPlain) {
    const QRgb line = SeparatorLineColour(*Skin().MenuItem);
    // The reference border colour is the top-left pixel of the MenuBackground image.
    const QRgb border = Skin().MenuBackground->Image.pixel(0, 0) & 0xFFFFFF;
    TWinSkinForm* formSkin = TSkinManage::Instance()->FormSkinOf(controls.get());
    QMenu* systemMenu = formSkin->Snapshot().systemMenu;
    QAction* separator = systemMenu->actions()[systemMenu->actions().size() - 2];
    QAction* close = systemMenu->actions().back();
    ASSERT_TRUE(separator->isSeparator());
    // The off pass runs first. In each pass, the style, the measured width, the top-left pixel and
    // the separator line must all differ from the platform's exactly when xcSystemMenu is on.
    for (const bool skinned : {false, true}) {
        SCOPED_TRACE(skinned ? "xcSystemMenu on" : "xcSystemMenu off");
        skinData->SkinControls = skinned ? skinData->SkinControls.With(xcSystemMenu)
                                         : skinData->SkinControls.Without(xcSystemMenu);
        Pump(QApplication::doubleClickInterval() + 20);
        formSkin->ShowSystemMenu(controls->geometry().center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(systemMenu));
        EXPECT_EQ(systemMenu->style() != QApplication::style(), skinned);
        const auto [platform, measured] = MeasuredWidths(*systemMenu, *close);
        EXPECT_EQ(measured != platform, skinned);
        EXPECT_EQ((systemMenu->grab().toImage().pixel(0, 0) & 0xFFFFFF) == border, skinned);
        EXPECT_EQ(SeparatorShows(*systemMenu, *separator, line), skinned);
        systemMenu->hide();
    }
}

// Without a MenuItem element a separator is an etched line, its upper row in ButtonShadow.
TEST_F(SkinEngineTest, SeparatorWithoutMenuItemElementIsAnEtchedLine) {
    // TestSkin has no MenuItem element, which the assertion below checks, so the separator falls
    // back to the etched line.
    const TSkinData& skinData = StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    ASSERT_FALSE(skinData.Data().MenuItem);
    formSkin->ShowSystemMenu(form->geometry().center());
    QMenu* systemMenu = formSkin->Snapshot().systemMenu;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(systemMenu));
    QAction* separator = systemMenu->actions()[systemMenu->actions().size() - 2];
    ASSERT_TRUE(separator->isSeparator());
    const TSkinColours& colours = skinData.Data().SkinColours;
    EXPECT_TRUE(SeparatorShows(*systemMenu, *separator, ToQColor(colours.ButtonShadow).rgb()));
    systemMenu->hide();
}

// A MenuItem element of five 10-pixel frames whose frame 2 has one colour per row.
TDataSkinObject RowCodedMenuItem(int height) {
    // Only frame 2, columns 10 to 19, gets row colours; red is ten times the row, so row 19 is
    // 190. The rest is white.
    TDataSkinObject element;
    element.Image = QImage(50, height, QImage::Format_RGB32);
    element.Image.fill(Qt::white);
    for (int y = 0; y < height; ++y) {
        for (int x = 10; x < 20; ++x) {
            element.Image.setPixel(x, y, qRgb(y * 10, 40, 80));
        }
    }
    element.LeftWidth = 2;
    element.RightWidth = 2;
    element.FrameCount = 5;
    return element;
}

QImage SeparatorPicture(const TDataSkinObject& element, QSize size) {
    // The black fill shows through wherever DrawSeparator draws nothing, so transparent rows read
    // as 0.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    DrawSeparator(painter, QRect(QPoint(0, 0), size), element);
    return picture;
}

TEST(DrawSeparatorTest, EighteenPixelItemUsesTheLowestRowsOfATwentyPixelStrip) {
    // An 18-pixel item shows the strip's bottom 18 rows: pixel row y is strip row y + 2. This
    // holds at the 2-pixel edges (0, 1, 58, 59) and in the middle.
    const QImage picture = SeparatorPicture(RowCodedMenuItem(20), QSize(60, 18));
    for (int y = 0; y < 18; ++y) {
        for (int x : {0, 1, 30, 58, 59}) {
            EXPECT_EQ(picture.pixel(x, y) & 0xFFFFFF, qRgb((y + 2) * 10, 40, 80) & 0xFFFFFF)
                << x << "," << y;
        }
    }
}

TEST(DrawSeparatorTest, LowerStripIsStretchedToTheItem) {
    // Nine rows stretched to 18 map each item row y to strip row y / 2: row 0 gives red 0, row 9
    // gives strip row 4 (red 40), and row 17 gives strip row 8 (red 80).
    const QImage picture = SeparatorPicture(RowCodedMenuItem(9), QSize(40, 18));
    EXPECT_EQ(picture.pixel(20, 0) & 0xFFFFFF, qRgb(0, 40, 80) & 0xFFFFFF);
    EXPECT_EQ(picture.pixel(20, 17) & 0xFFFFFF, qRgb(80, 40, 80) & 0xFFFFFF);
    EXPECT_EQ(picture.pixel(20, 9) & 0xFFFFFF, qRgb(40, 40, 80) & 0xFFFFFF);
}

TEST(DrawSeparatorTest, MagentaRowsLetTheBackgroundThrough) {
    TDataSkinObject element = RowCodedMenuItem(20);
    for (int x = 10; x < 20; ++x) {
        element.Image.setPixel(x, 19, qRgb(255, 0, 255));
    }
    // Strip row 19 is magenta, so item row 17 stays black, while row 16 shows strip row 18 (red
    // 180).
    const QImage picture = SeparatorPicture(element, QSize(40, 18));
    EXPECT_EQ(picture.pixel(20, 17) & 0xFFFFFF, 0u);
    EXPECT_EQ(picture.pixel(20, 16) & 0xFFFFFF, qRgb(180, 40, 80) & 0xFFFFFF);
}

TEST(SeparatorArtRowsTest, FromTheFirstVisibleRowOfFrameTwoDown) {
    TDataSkinObject element;
    element.Image = QImage(50, 20, QImage::Format_RGB32);
    element.Image.fill(qRgb(255, 0, 255));
    // Frames 1 and 4 are not the separator's.
    element.Image.setPixel(5, 0, qRgb(0, 0, 0));
    element.Image.setPixel(35, 1, qRgb(0, 0, 0));
    EXPECT_EQ(SeparatorArtRows(element), std::nullopt);
    // The first visible row of frame 2 is now 15, so the rows down to the bottom of the 20-pixel
    // image number 5. Adding row 6 makes them 14.
    element.Image.setPixel(19, 15, qRgb(0, 0, 0));
    EXPECT_EQ(SeparatorArtRows(element), 5);
    element.Image.setPixel(10, 6, qRgb(0, 0, 0));
    EXPECT_EQ(SeparatorArtRows(element), 14);
}

} // namespace
} // namespace vellumo::skin::testing
