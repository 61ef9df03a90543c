/*
 * Tests how the skin takes over a form's menu bar: where its buttons lie, how keyboard and mouse
 * open and move between drop-downs, when menu changes rebuild the buttons, how command-only and
 * disabled items behave, how unskinning gives the bar back, and how a maximised MDI child's
 * buttons sit in the bar. MenuBarTest's SetUp builds a bar with File and Edit, lets subclasses add
 * items through AddItems, and only then starts the bundled skin. It waits for the form skin and
 * keeps its menu skin. Tests read button rectangles from that menu skin, in the bar's coordinates,
 * and click their centres on the bar.
 */
#include "bundled_skin_form.h"
#include "skin/engine/win_skin_menu.h"

#include <QApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QTest>

namespace vellumo::skin::testing {
namespace {

// The small form of the tests with a menu bar of two items with submenus, File and Edit.
class MenuBarTest : public SkinEngineTest {
protected:
    // AddItems runs before StartSkin, so the skin meets the extra items and the MDI child from the
    // start. Items added later become buttons only with MenuUpdate on, as
    // MenuChangesRebuildTheButtonsOnlyWithMenuUpdate shows.
    void SetUp() override {
        SkinEngineTest::SetUp();
        bar = new QMenuBar(form.get());
        file = bar->addMenu("&File");
        file->addAction("Open");
        file->addAction("Save");
        edit = bar->addMenu("&Edit");
        edit->addAction("Copy");
        AddItems();
        form->layout()->setMenuBar(bar);
        StartSkin(*form, BundledSkin());
        ShowAndActivate(*form);
        // A fatal assertion here ends SetUp, and gtest then skips the test body, so tests may use
        // menuSkin without checking it.
        TWinSkinForm* formSkin = WaitForSkin(*form);
        ASSERT_NE(formSkin, nullptr);
        menuSkin = formSkin->Snapshot().menuSkin;
        ASSERT_NE(menuSkin, nullptr);
        (void)bar->grab(); // lays the buttons out
    }

    // Hook for subclasses; the base bar keeps only File and Edit.
    virtual void AddItems() {}

    // Reads the data of the TSkinData that StartSkin put on the form; this is the first such child
    // findChild meets.
    const SkinData& Skin() const { return form->findChild<TSkinData*>()->Data(); }

    // Integer midpoint of a button, in bar coordinates: left 10, right 50, top 0, bottom 19 gives
    // (30, 9).
    QPoint CentreOf(int index) const {
        const WinRect& r = menuSkin->MenuButtons()[index].rect;
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    QMenuBar* bar = nullptr;
    QMenu* file = nullptr;
    QMenu* edit = nullptr;
    QMenu* view = nullptr;
    QAction* help = nullptr;
    // Taken from the form skin's snapshot; Unskin clears it there, so tests that unskin stop using
    // it.
    TWinSkinMenu* menuSkin = nullptr;
};

// Adds Help without a submenu and a disabled View.
class MenuBarWithOtherItemsTest : public MenuBarTest {
protected:
    // Help comes after File and Edit and has no submenu, so it is button 2; the disabled View is
    // button 3. The tests use these indices.
    void AddItems() override {
        help = bar->addAction("&Help");
        view = bar->addMenu("&View");
        view->addAction("Zoom");
        view->menuAction()->setEnabled(false);
    }
};

// An MDI area below the bar with one maximised child.
class MdiMenuBarTest : public MenuBarTest {
protected:
    // The area goes into the layout after the bar, and the child is maximised before the skin
    // starts, so the bar has MDI buttons from the first layout.
    void AddItems() override {
        area = new QMdiArea(form.get());
        form->layout()->addWidget(area);
        child = area->addSubWindow(new QWidget);
        child->showMaximized();
    }

    QMdiArea* area = nullptr;
    QMdiSubWindow* child = nullptr;
};

// The first button starts 4 pixels past the MenuBar element's LeftWidth and is the width of "File"
// plus 10; the ampersand is not measured. With LeftWidth 6 and an advance of 22, File spans 10 to
// 42 and Edit starts at 42. Buttons reach the bar's last row. (1, 1) lies in the left margin, so
// it hits no button.
TEST_F(MenuBarTest, ButtonsFollowTheItemsFromTheElementsMargin) {
    ASSERT_EQ(menuSkin->ButtonCount(), 2);
    const std::vector<TMenuBtn>& buttons = menuSkin->MenuButtons();
    ASSERT_TRUE(Skin().MenuBar.has_value());
    EXPECT_EQ(buttons[0].rect.left, Skin().MenuBar->LeftWidth + 4);
    const int fileWidth = bar->fontMetrics().horizontalAdvance("File") + 10;
    EXPECT_EQ(buttons[0].rect.right, buttons[0].rect.left + fileWidth);
    EXPECT_EQ(buttons[1].rect.left, buttons[0].rect.right);
    EXPECT_EQ(buttons[0].rect.bottom, bar->height() - 1);
    EXPECT_EQ(menuSkin->ButtonAt(CentreOf(1)), &buttons[1]);
    EXPECT_EQ(menuSkin->ButtonAt(QPoint(1, 1)), nullptr);
}

// Alt is pressed and released alone on the form's edit box. If the bar entered its own keyboard
// mode, it would hold an active action or take focus.
TEST_F(MenuBarTest, AltAloneDoesNotStartTheBarsOwnKeyboardMode) {
    form->edit->setFocus();
    QTest::keyPress(form->edit, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(form->edit, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_FALSE(bar->hasFocus());
}

// The skin's MenuUpdate decides whether the buttons follow the changes of the form's menu.
TEST_F(MenuBarTest, MenuChangesRebuildTheButtonsOnlyWithMenuUpdate) {
    TSkinData* skinData = form->findChild<TSkinData*>();
    for (const bool menuUpdate : {false, true}) {
        SCOPED_TRACE(menuUpdate ? "MenuUpdate on" : "MenuUpdate off");
        skinData->MenuUpdate = menuUpdate;
        const int before = menuSkin->ButtonCount();
        const QString caption = menuSkin->MenuButtons()[0].caption;
        bar->addMenu(menuUpdate ? "&Tools" : "&View")->addAction("Zoom");
        file->menuAction()->setText(menuUpdate ? "&Papers" : "&Document");
        EXPECT_EQ(menuSkin->ButtonCount(), menuUpdate ? bar->actions().size() : before);
        EXPECT_EQ(menuSkin->MenuButtons()[0].caption, menuUpdate ? "&Papers" : caption);
    }
}

// File is opened first, so it is shown under the skin's style. The same option is then measured by
// the application's style and by the menu's. The expected extra is 10 plus the MenuItem element's
// LeftWidth.
TEST_F(MenuBarTest, DropDownItemsWithImagesAreTenPixelsWider) {
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::blue);
    QAction* print = file->addAction(QIcon(QPixmap::fromImage(glyph)), "Print");
    QTest::mouseClick(bar, Qt::LeftButton, {}, CentreOf(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 1000));
    QStyleOptionMenuItem option;
    option.initFrom(file);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.text = print->text();
    const QSize content(80, 18);
    const int platform = QApplication::style()
                             ->sizeFromContents(QStyle::CT_MenuItem, &option, content, file)
                             .width();
    const int skinned =
        file->style()->sizeFromContents(QStyle::CT_MenuItem, &option, content, file).width();
    EXPECT_EQ(skinned, platform + 10 + Skin().MenuItem->LeftWidth);
    file->hide();
}

// Alt+F opens File by its accelerator and highlights its first action.
TEST_F(MenuBarTest, AltAcceleratorOpensAndArrowsWrapAround) {
    QTest::keyClick(form.get(), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 1000));
    EXPECT_EQ(menuSkin->OpenButton(), 0);
    EXPECT_EQ(file->activeAction(), file->actions().front());
    // The drop-down lies under its button.
    const WinRect& r = menuSkin->MenuButtons()[0].rect;
    // The drop-down's top-left corner is the button's left edge, one row below its bottom.
    EXPECT_EQ(file->pos(), bar->mapToGlobal(QPoint(r.left, r.bottom + 1)));

    QTest::keyClick(file, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }, 1000));
    EXPECT_FALSE(file->isVisible());
    EXPECT_EQ(menuSkin->OpenButton(), 1);
    // From the last button to the first, and back from the first to the last.
    QTest::keyClick(edit, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 1000));
    EXPECT_EQ(menuSkin->OpenButton(), 0);
    // Left from the first button wraps to the last, Edit.
    QTest::keyClick(file, Qt::Key_Left);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }, 1000));
    EXPECT_EQ(menuSkin->OpenButton(), 1);
    // Escape closes the open menu, and the skin stops tracking.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_FALSE(menuSkin->MenuTracking());
}

// Button 2 is Help: one click fires its action once and starts no tracking.
TEST_F(MenuBarWithOtherItemsTest, ItemWithoutSubmenuRunsItsCommandAndOpensNothing) {
    QSignalSpy triggered(help, &QAction::triggered);
    QTest::mouseClick(bar, Qt::LeftButton, {}, CentreOf(2));
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_FALSE(menuSkin->MenuTracking());
}

TEST_F(MenuBarWithOtherItemsTest, DisabledItemShowsShadowTextAndDoesNotDropDown) {
    EXPECT_FALSE(menuSkin->MenuButtons()[3].enabled);
    QTest::mouseClick(bar, Qt::LeftButton, {}, CentreOf(3));
    QTest::qWait(20);
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(menuSkin->MenuTracking());
    // The darkest pixel of its caption is the shadow colour.
    const WinRect& r = menuSkin->MenuButtons()[3].rect;
    // The caption is cut 2 pixels inside the button on each side, so the button's edges do not
    // count; the darkest grey must be within 3 of ButtonShadow.
    const QImage picture =
        bar->grab().toImage().copy(r.left + 2, r.top + 2, r.Width() - 4, r.Height() - 4);
    int darkest = 255;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
        }
    }
    EXPECT_NEAR(darkest, qGray(ToQColor(Skin().SkinColours.ButtonShadow).rgb()), 3);
}

TEST_F(MenuBarTest, PressingAButtonDropsItsMenuDownAndMouseMovesToAnother) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, CentreOf(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 1000));
    // The move goes to the open File menu, which gets the mouse while it shows. Edit's centre is
    // turned from bar coordinates into global ones, then into File's own.
    QMouseEvent move(QEvent::MouseMove, file->mapFromGlobal(bar->mapToGlobal(CentreOf(1))),
                     bar->mapToGlobal(CentreOf(1)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(file, &move);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }, 1000));
    EXPECT_FALSE(file->isVisible());
    edit->hide();
    EXPECT_FALSE(menuSkin->MenuTracking());
}

// After Unskin the menu skin is gone, so the click uses the bar's own action geometry instead of
// CentreOf. aboutToShow firing once shows the bar opened File itself.
TEST_F(MenuBarTest, UnskinningGivesTheBarBack) {
    TWinSkinForm* formSkin = TSkinManage::Instance()->FormSkinOf(form.get());
    formSkin->Unskin();
    EXPECT_EQ(formSkin->Snapshot().menuSkin, nullptr);
    QSignalSpy shown(file, &QMenu::aboutToShow);
    // The bar's own handling is back: its own press opens File.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    EXPECT_EQ(shown.count(), 1);
    file->hide();
}

} // namespace
} // namespace vellumo::skin::testing

namespace vellumo::skin::testing {
namespace {

TEST_F(MdiMenuBarTest, MaximisedChildsButtonsSitAtTheBarsEndAndWork) {
    // The three buttons run left to right without touching and end inside the bar. The middle one
    // restores the child. The second grab lays the bar out again, after which no MDI buttons
    // remain.
    ASSERT_TRUE(child->isMaximized());
    (void)bar->grab();
    const std::vector<TWinSkinMenu::MdiButton>& buttons = menuSkin->MdiButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_LT(buttons[0].rect.right(), buttons[1].rect.left());
    EXPECT_LT(buttons[1].rect.right(), buttons[2].rect.left());
    EXPECT_LE(buttons[2].rect.right(), bar->width() - 1);
    // Restore, then the buttons go.
    QTest::mouseClick(bar, Qt::LeftButton, {}, buttons[1].rect.center());
    EXPECT_FALSE(child->isMaximized());
    (void)bar->grab();
    EXPECT_TRUE(menuSkin->MdiButtons().empty());
}

TEST_F(MdiMenuBarTest, CloseButtonClosesTheChild) {
    (void)bar->grab();
    ASSERT_EQ(menuSkin->MdiButtons().size(), 3u);
    // The last of the three MDI buttons closes the child.
    QTest::mouseClick(bar, Qt::LeftButton, {}, menuSkin->MdiButtons()[2].rect.center());
    EXPECT_FALSE(child->isVisible());
}

} // namespace
} // namespace vellumo::skin::testing
